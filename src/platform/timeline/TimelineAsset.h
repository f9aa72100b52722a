#pragma once

#include "platform/timeline/CameraShot.h"

/// A cut scene: what happens when, in seconds from its start. Objects are named by role; the
/// `TimelinePlayer` knows who plays each. A role that nobody plays is skipped.
struct TimelineAsset {
    /// The JSON asset `path`; docs/rendering.md has the format. Throws ContentError.
    static std::shared_ptr<TimelineAsset> Load(const std::string& path);
    static TimelineAsset Read(const Content& content);

    /// The shots follow each other with cuts; the last one holds to the end.
    struct Shot {
        CameraShot move;
        std::string anchor; ///< The role that the eye is relative to; none for the world.
        std::string lookAt; ///< The role that the target is relative to; none for `anchor`.
    };

    /// Carries an object along a curve, in its parent's space.
    struct Move {
        std::string role;
        float start = 0;
        float seconds = 1;
        std::vector<Vec3> path;  ///< None leaves its position alone.
        std::vector<Vec3> turns; ///< Pitch, yaw and roll; none makes it face along `path`.
        Ease ease = Ease::Linear;
    };

    /// Keeps an object active from `start` to `end`, and inactive outside its activations.
    struct Activation {
        std::string role;
        float start = 0;
        float end = 0;
    };

    struct Signal {
        std::string name;
        float time = 0;
    };

    float duration = 0;
    std::vector<Shot> shots;
    std::vector<Move> moves; ///< By start.
    std::vector<Activation> activations;
    std::vector<Signal> signals; ///< By time.
};
