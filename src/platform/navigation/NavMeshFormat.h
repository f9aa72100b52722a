#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <cstdint>
#include <string_view>

/// FNV-1a. Detour trusts the counts and indices inside a tile, so damage must be found beforehand.
inline uint32_t NavMeshChecksum(std::string_view bytes) {
    uint32_t hash = 0x811c9dc5;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x01000193;
    return hash;
}

/// The baked navigation file: this header, then for each tile a 32-bit size and Detour's tile data,
/// and last the checksum of all that.
struct NavMeshFileHeader {
    static constexpr uint32_t kMagic = 0x564e4b4f; // "OKNV"

    uint32_t magic = kMagic;
    uint32_t tileCount = 0;
    float origin[3] = {};
    float tileSize = 0; ///< Metres.

    dtNavMeshParams DetourParams() const {
        constexpr int kMaxPolygonsPerTile = 2048;
        return {{origin[0], origin[1], origin[2]},
                tileSize,
                tileSize,
                static_cast<int>(tileCount),
                kMaxPolygonsPerTile};
    }
};

/// What a polygon of the navigation mesh lies on.
enum NavArea : unsigned char { kNavAreaOffRoad = 1, kNavAreaRoad = 2 };
