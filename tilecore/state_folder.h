#pragma once
// The program's state folder, where the data core keeps what a user may need back: the copy of
// a file about to be written over in place (in_place_backup.h). The core knows no Qt, so the
// folder comes from the environment, as the XDG base directories define it:
// `$XDG_STATE_HOME/<program>`, or `$HOME/.local/state/<program>` when the variable is unset or
// not an absolute path. <program> is the running program's own name (tessel, carto, tilekit)
// unless SetProgramName gave another.

#include <string>

namespace tilecore {

void SetProgramName(const std::string& name);
// `$XDG_STATE_HOME`, or `$HOME/.local/state`: where every program's state folder lies.
std::string StateRoot();
std::string StateFolder();

// `StateFolder()/sub`, made (mode 0700) with whatever it lacks. Empty with errno set when it
// cannot be made, or when a part of it is no folder of this user's own, nor a link to one
// (EPERM), so that nothing is kept where another user can read or replace it.
std::string MakeStateSubfolder(const std::string& sub);

}  // namespace tilecore
