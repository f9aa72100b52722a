#pragma once

#include <unistd.h>
#include <utility>

/// An open file of the system, closed when the object goes unless it was closed by hand.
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
    /// close() can be the first to report a write that failed.
    int Close() { return close(std::exchange(m_descriptor, -1)); }

private:
    int m_descriptor;
};
