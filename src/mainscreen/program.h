#pragma once
// The program's run once its data folder is chosen: the folder and its files
// made on a first start, the main screen loaded, the main loop, and the exit
// status (non-zero when the register could not start).

namespace qv {

int RunProgram();

}  // namespace qv
