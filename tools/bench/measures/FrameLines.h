#pragma once

#include "host/render/Renderer.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace bench {

/// What one frame took, in milliseconds, and what the renderer had to do in it.
struct FrameCost {
    double wall = 0;
    double simulation = 0;
    double issue = 0;  ///< Handing the drawing to the renderer, shadows included.
    double finish = 0; ///< Waiting for the renderer once all was handed over.
    double mainCpu = 0;
    double allCpu = 0;
    host::RenderStats render;
};

/// A tab-separated table with a line for each measured frame, so that the slow ones can be picked
/// out and what landed in them read off.
class FrameLines {
public:
    /// Writes nothing when `file` is empty.
    explicit FrameLines(const std::filesystem::path& file);

    void Add(std::string_view drive, int quality, int frame, const FrameCost& cost);

private:
    std::ofstream m_file;
};

} // namespace bench
