#include "platform/render/window_copies.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <GLES3/gl3.h>
#include <SDL_video.h>

#include <cstdio>
#include <functional>
#include <string_view>

namespace pf {
namespace {

bool hasExtension(std::string_view name) {
    const auto* listed = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    for (std::string_view rest = listed ? listed : ""; !rest.empty();) {
        const std::size_t space = rest.find(' ');
        if (rest.substr(0, space) == name) return true;
        rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
    }
    return false;
}

struct Edges {
    GLint left, bottom, right, top;
};

Edges edgesOf(const Rect& pixels) {
    const auto left = static_cast<GLint>(pixels.x), bottom = static_cast<GLint>(pixels.y);
    return {left, bottom, left + static_cast<GLint>(pixels.width), bottom + static_cast<GLint>(pixels.height)};
}

/// Runs `copy` with a framebuffer of that texture bound to `target`, the one drawn into bound to the other, and no
/// scissor, and then binds what was bound before.
void withFramebufferOf(GLuint texture, GLenum target, const std::function<void()>& copy) {
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(target, framebuffer);
    glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool scissors = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    copy();
    if (scissors) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glDeleteFramebuffers(1, &framebuffer);
}

/// Whether a texture in the window's order can be copied into: a driver may offer the order for sampling alone.
bool takesCopiesInWindowOrder() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    bool complete = false;
    withFramebufferOf(texture, GL_FRAMEBUFFER,
                      [&] { complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; });
    glDeleteTextures(1, &texture);
    return complete;
}

}  // namespace

WindowCopies WindowCopies::find() {
    WindowCopies copies;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) return copies;
    if (!hasExtension("GL_EXT_texture_format_BGRA8888") || !takesCopiesInWindowOrder()) return copies;
    copies._blit = SDL_GL_GetProcAddress("glBlitFramebuffer");
    return copies;
}

void WindowCopies::keep(unsigned texture, const Rect& pixels) const {
    const auto blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(_blit);
    const auto [left, bottom, right, top] = edgesOf(pixels);
    withFramebufferOf(texture, GL_DRAW_FRAMEBUFFER, [&] {
        blit(left, bottom, right, top, 0, top - bottom, right - left, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
}

void WindowCopies::show(unsigned texture, const Rect& pixels, const Rect& part) const {
    const auto blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(_blit);
    const GLint left = edgesOf(pixels).left, top = edgesOf(pixels).top;
    // Clamped to the rectangle kept, and counted in the texture, whose first row is the rectangle's top one.
    const auto [partLeft, partBottom, partRight, partTop] = edgesOf(part.intersection(pixels));
    if (partLeft >= partRight || partBottom >= partTop) return;
    withFramebufferOf(texture, GL_READ_FRAMEBUFFER, [&] {
        // As draws do, whatever the last one wrote: they leave the alpha of the window's pixels as it is.
        glColorMask(true, true, true, false);
        blit(partLeft - left, top - partTop, partRight - left, top - partBottom, partLeft, partTop, partRight,
             partBottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
}

}  // namespace pf
