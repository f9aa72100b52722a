#pragma once

#include <algorithm>

class RecordView;

/// A bar that fills towards the next level, with a requirement that grows up to `levelMax`.
class LevelData {
public:
    LevelData() = default;
    explicit LevelData(float scale) : processScale(scale) {}

    int levelMax = 10;
    int processBase = 1000; ///< The progress needed at level 0.
    int processStep = 0;    ///< What each level adds to that, before `processScale`.
    float processScale = 1;

    float process() const { return _process; }
    void SetProcess(float value) { _process = value; }
    int level() const { return std::min(_level, levelMax); }
    void SetLevel(int value) { _level = value; }

    /// The progress that the current level needs.
    float processComplete() const;
    float currentProcessPercent() const { return _process / processComplete(); }
    bool isLevelUp() const { return currentProcessPercent() >= 1; }
    /// The top level can be completed again and again.
    bool isLevelMax() const { return false; }

    /// Moves up one level at most, and keeps the progress that is left over.
    void LevelUp();

    static constexpr auto kTypeName = "LevelData";
    void Fields(RecordView& fields);

private:
    float _process = 0;
    int _level = 1;
};
