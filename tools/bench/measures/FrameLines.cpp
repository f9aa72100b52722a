/*
 * Writes the table of measured frames, its heading once on opening and then a line for each frame
 * added.
 */
#include "bench/measures/FrameLines.h"

#include <fmt/format.h>

namespace bench {

FrameLines::FrameLines(const std::filesystem::path& file) {
    if (file.empty())
        return;
    m_file.open(file);
    if (!m_file)
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    m_file << "drive\tquality\tframe\twall\tsimulation\tissue\tfinish\tmain CPU\tall CPU"
              "\ttriangles\tdraws\tshadow tiles\tordered meshes\tuploaded KB\n";
}

void FrameLines::Add(std::string_view drive, int quality, int frame, const FrameCost& cost) {
    // No file was asked for, so callers can add frames without checking first.
    if (!m_file.is_open())
        return;
    const host::RenderStats& render = cost.render;
    // These fourteen values must keep the order of the headings that the constructor writes.
    m_file << fmt::format(
        "{}\t{}\t{}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.1f}\t{}\t{}\t{}\t{}\t{:.1f}\n",
        drive, quality, frame, cost.wall, cost.simulation, cost.issue, cost.finish, cost.mainCpu,
        cost.allCpu, render.triangles, render.drawCalls, render.shadowTiles, render.orderedMeshes,
        render.uploadedBytes / 1024.0);
}

} // namespace bench
