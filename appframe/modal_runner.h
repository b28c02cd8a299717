#pragma once
// Every modal run goes through a runner, so tests can drive the live dialog instead of
// blocking in a nested event loop.

class QDialog;

namespace appframe {

class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Shows `dialog` modally and returns its result code once it has been closed.
  virtual int Run(QDialog& dialog) = 0;
};

// The editors' runner: the dialog's own modal loop.
class ExecModalRunner final : public ModalRunner {
 public:
  int Run(QDialog& dialog) override;
};

}  // namespace appframe
