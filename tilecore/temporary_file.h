#pragma once
// The temporary files of saves by path. Each is hidden in its target's folder and named after
// the target and its writer's process: ".NAME.PID.XXXXXX.tmp", NAME cut (and marked with a
// hash of the whole name) where the target's name leaves no room, so that the temporary fits
// any name the system takes.

#include <string>

namespace tilecore {

// Creates the temporary file for `target` (a path whose links are already followed) with
// mode 0600, and gives its descriptor and path; -1 with errno set when it cannot be created.
// Temporaries of the same target whose writers are gone (killed during a save) are removed
// first: a writer is gone when its process is, or when the process of that id started after
// the temporary was last written (the id was used again). None is removed while the folder
// holds the record of a commit cut off half-way (commit_intent.h).
int CreateTemporaryFor(const std::string& target, std::string& temporaryPath);

// The folder `path` lies in: "." for a bare name.
std::string FolderOf(const std::string& path);
// The name of `path` inside its folder.
std::string NameInFolder(const std::string& path);

// Makes the renames in a folder last through a power cut; a folder that cannot be opened for
// it is left to the system. errno stays as it was.
void SyncFolder(const std::string& folder);

}  // namespace tilecore
