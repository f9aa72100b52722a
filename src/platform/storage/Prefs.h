#pragma once

#include <string>

/// The preference store: integers, floats and strings under string keys, in prefs.db in the data
/// folder. Reads are cheap enough for every frame, and each change is on disk when it returns.
/// A missing key reads as the fallback. Each key is read with the type it is written with: one that
/// holds another type, or a number beyond its type, is damage of that key alone, which takes the
/// value of the last good copy where it is sound there, and is dropped otherwise
/// (KeyValueStore::Mend).
namespace Prefs {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Makes the changes so far safe against a power cut too.
void Save();

} // namespace Prefs
