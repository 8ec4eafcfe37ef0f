/// Opening and closing the library, and the defaults that an opening and a nomination restore.
#pragma once

namespace vexo {

/// Resets everything and reads the support files. Whatever an earlier opening left open is closed first.
void openLibrary();

/// Deletes the scratch files and stops the library.
void closeLibrary();

/// The state that every newly nominated device starts from.
void drawingdefaults_();

/// The library stop: closes the font file and the console, and stops the window modules.
void vexost_();

/// Ends the program after a fatal failure, with exit status 1. All units are closed.
[[noreturn]] void stopProgram();

/// Moments at which subsystems that the kernel does not know must look after their own state.
enum class LifeEvent {
  Reset,  ///< the library is opening or closing: close scratch files and return to the initial state
  Stop,   ///< the library stop, which a fatal failure also runs
};

/// Has `action` run at every such moment from now on. A subsystem asks when it is first used; asking again is harmless.
void runAt(LifeEvent event, void (*action)());

}  // namespace vexo
