/*
 * Sets up one hidden OpenGL context and moves pictures between a canvas in memory and a
 * framebuffer in OpenGL. useGlContext has to succeed before open, and open comes before the rest.
 * takeOver sends the canvas's changed pixels, or all of them after a restart or a change of size,
 * and marks OpenGL as ahead; handBack reads the picture back only while that mark is set. restart
 * and clearDepth both lean on the fresh mark, which promises a full upload and cleared depths at
 * the next takeOver.
 */
#include "platform/screen/gl_target.h"

#include <SDL.h>

#include "platform/screen/gl.h"

namespace vexo::screen {
namespace {

/// A context needs a window, although it draws in none.
struct Context {
  SDL_Window* window = nullptr;
  SDL_GLContext handle = nullptr;
};

Context createContext() {
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window == nullptr) return {};
  SDL_GLContext handle = SDL_GL_CreateContext(window);
  if (handle != nullptr && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") &&
      SDL_GL_ExtensionSupported("GL_ARB_depth_clamp")) {
    return {window, handle};
  }
  if (handle != nullptr) SDL_GL_DeleteContext(handle);
  SDL_DestroyWindow(window);
  return {};
}

}  // namespace

bool useGlContext() {
  // Tried once in the process; a failure is kept as a null handle and not tried again.
  static const Context context = createContext();
  if (context.handle == nullptr) return false;
  return SDL_GL_GetCurrentContext() == context.handle || SDL_GL_MakeCurrent(context.window, context.handle) == 0;
}

void GlTarget::open(int32_t colourDepth) {
  constexpr int32_t kHighColour = 16;
  // Depths 1 to 16 get five bits a channel; 0, negative numbers and 24 get eight.
  colourFormat_ = colourDepth > 0 && colourDepth <= kHighColour ? GL_RGB5 : GL_RGB8;
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &colours_);
  glGenRenderbuffers(1, &depths_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlTarget::close() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colours_);
  glDeleteRenderbuffers(1, &depths_);
  *this = {};
}

void GlTarget::allocate(Size size) {
  size_ = size;
  // Keeps the caller's own texture bound once the storage is made.
  glPushAttrib(GL_TEXTURE_BIT);
  glBindTexture(GL_TEXTURE_2D, colours_);
  glTexImage2D(GL_TEXTURE_2D, 0, colourFormat_, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glPopAttrib();
  glBindRenderbuffer(GL_RENDERBUFFER, depths_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colours_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depths_);
  glViewport(0, 0, size.width, size.height);
}

/// OpenGL's row 0 is the canvas's: the scene is drawn upside down, and no copy has to turn it over.
void GlTarget::upload(const Canvas& canvas, const Area& area) const {
  if (area.empty()) return;
  glPushAttrib(GL_TEXTURE_BIT);
  glBindTexture(GL_TEXTURE_2D, colours_);
  // The canvas's rows are as long as the picture, so OpenGL must step by that and not by the width
  // of a narrower area.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, size_.width);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.top, static_cast<GLsizei>(area.width()),
                  static_cast<GLsizei>(area.height()), GL_BGRA, GL_UNSIGNED_BYTE,
                  &canvas.pixels()[area.top * size_.width + area.left]);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPopAttrib();
}

void GlTarget::takeOver(Canvas& canvas, float initialDepth) {
  Area changes = canvas.takeChanges();
  // The fresh mark has to be cleared before clearDepth, which returns early while it is set.
  if (std::exchange(fresh_, false) || canvas.size() != size_) {
    if (canvas.size() != size_) allocate(canvas.size());
    changes = canvas.bounds();
    clearDepth(changes, initialDepth);
  }
  upload(canvas, changes);
  ahead_ = true;
}

void GlTarget::handBack(Canvas& canvas) {
  if (!std::exchange(ahead_, false)) return;
  glReadPixels(0, 0, size_.width, size_.height, GL_BGRA, GL_UNSIGNED_BYTE, canvas.pixels().data());
}

void GlTarget::restart() {
  // Drops what OpenGL drew: the next handBack copies nothing.
  ahead_ = false;
  fresh_ = true;
}

void GlTarget::clearDepth(const Area& area, float initialDepth) {
  const Area cleared = area.within(Area::at({}, size_));
  if (fresh_ || cleared.empty()) return;
  glPushAttrib(GL_SCISSOR_BIT);
  // glClear heeds the scissor box, which confines it to the area.
  glEnable(GL_SCISSOR_TEST);
  glScissor(cleared.left, cleared.top, static_cast<GLsizei>(cleared.width()), static_cast<GLsizei>(cleared.height()));
  glClearDepth(initialDepth);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glPopAttrib();
}

}  // namespace vexo::screen
