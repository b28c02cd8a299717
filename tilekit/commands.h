#pragma once
// The commands, one per file. Each gets its typed options, writes its report to `out` and
// warnings to `err`, and returns the exit status; errors end it with a CommandError.

#include <ostream>

#include "tilekit/command_options.h"

namespace tilekit {

int RunInfo(const InfoOptions& options, std::ostream& out, std::ostream& err);
int RunImport(const ImportOptions& options, std::ostream& out, std::ostream& err);
int RunMerge(const MergeOptions& options, std::ostream& out, std::ostream& err);
int RunRelayout(const RelayoutOptions& options, std::ostream& out, std::ostream& err);
int RunAttr(const AttrOptions& options, std::ostream& out, std::ostream& err);
int RunTilesBmp(const TilesBmpOptions& options, std::ostream& out, std::ostream& err);
int RunMapBmp(const MapBmpOptions& options, std::ostream& out, std::ostream& err);
int RunPictureMap(const PictureMapOptions& options, std::ostream& out, std::ostream& err);
int RunResize(const ResizeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tilekit
