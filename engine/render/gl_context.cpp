/*
 * Tracks whether a GL context is alive and numbers each one, so that GPU objects can tell their
 * own names from stale ones.
 */
#include "engine/render/gl_context.hpp"

#include <epoxy/gl.h>

namespace engine::gl {
namespace {
bool gAlive = false;
unsigned gGeneration = 0;
}  // namespace

bool ContextAlive() { return gAlive; }
void SetContextAlive(bool alive) {
    // Only the change from dead to alive counts; repeating the call keeps existing names valid.
    if (alive && !gAlive) ++gGeneration;
    gAlive = alive;
}

unsigned Generation() { return gGeneration; }

const char* DesktopShaderPrelude() { return "#version 330 core\n"; }
const char* EsShaderPrelude() { return "#version 300 es\nprecision highp float;\nprecision highp int;\n"; }
const char* ShaderPrelude() { return epoxy_is_desktop_gl() ? DesktopShaderPrelude() : EsShaderPrelude(); }

}  // namespace engine::gl
