#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <cstdint>

/// The baked navigation file: this header, then for each tile a 32-bit size and Detour's tile data.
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
