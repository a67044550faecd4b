#pragma once
// Whether a GL context is current. GPU objects (meshes, textures, shaders) free their
// GL names only while one is; after the window is gone they just forget them.
namespace engine::gl {

bool ContextAlive();
// Marking a context alive starts a new generation: GPU names of an older one are stale
// (that context is gone) and get made again.
void SetContextAlive(bool alive);
unsigned Generation();
// "#version 330 core" on desktop GL, "#version 300 es" with default precisions on ES:
// shader files carry no version line and get this in front at load time.
const char* ShaderPrelude();
// The two preludes themselves (ShaderPrelude picks one for the current context).
const char* DesktopShaderPrelude();
const char* EsShaderPrelude();

}  // namespace engine::gl
