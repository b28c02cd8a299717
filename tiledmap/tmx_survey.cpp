#include "tiledmap/tmx_survey.h"

#include "tiledmap/tmx_reader.h"

namespace tiledmap {

Result<TmxSurvey> SurveyTmx(const std::string& path, const std::string& wholeProperty) {
  Result<TmxMap> header = ReadTmxHeader(path);
  if (!header) return header.problem();
  TmxMap& map = header.value();
  // Every bit an attribute may have: the caller chooses the width from what is found.
  map.mapping.wholeProperty = wholeProperty;
  map.mapping.attributeBits = 32;
  TmxSurvey survey;
  if (const Status read = ReadTmxTilesets(map, survey.warnings); !read) return read.problem();
  for (const TmxTileLayer& layer : map.layers) survey.layers.push_back({layer.name, layer.visible});
  survey.boolProperties = map.boolProperties;
  survey.largestWhole = map.largestWhole;
  return survey;
}

}  // namespace tiledmap
