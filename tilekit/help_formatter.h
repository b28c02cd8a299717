#pragma once
// tilekit's help pages on CLI11's layout: our usage line and paragraphs first, then the
// library's list of options and commands.

#include <CLI/CLI.hpp>

namespace tilekit {

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_description(const CLI::App* app) const override;
  std::string make_usage(const CLI::App* app, std::string name) const override;
};

}  // namespace tilekit
