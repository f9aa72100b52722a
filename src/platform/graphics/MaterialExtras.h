#pragma once

class Content;
class Material;

/// Sets what glTF has no words for: "gloss", "scroll", and the switches "unlit", "water",
/// "marking" and "additive".
void ApplyMaterialExtras(const Content& extras, Material& material);
