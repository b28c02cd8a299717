#pragma once
// The check of the round-trip targets: what was opened, once saved, must reopen and save again
// to the same bytes.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_files.h"

namespace fuzz {

// Saves `document` into `files`, reopens it and saves again; stops the run, naming `what`, when
// the reopen fails or the second save differs from the first.
template <typename Document, typename Open, typename Save>
void ExpectSameAfterReopen(FilePair& files, const Document& document, Open open, Save save,
                           const char* what) {
  const SavedPair first = save(document);
  files.Fill(first.format, first.data);
  Document again;
  if (!open(again, files)) {
    std::fprintf(stderr, "a saved %s did not reopen\n", what);
    std::abort();
  }
  if (!(save(again) == first)) {
    std::fprintf(stderr, "a saved %s reopened to other bytes\n", what);
    std::abort();
  }
}

}  // namespace fuzz
