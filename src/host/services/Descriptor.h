#pragma once

#include <unistd.h>

namespace host {

/// An open file of the system, closed when the object goes.
class Descriptor {
public:
    /// From what `open` returned, which may be -1.
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

} // namespace host
