#include "UserInterface.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

// Without a window nobody can answer: questions are cancelled, messages go to stderr.
class THeadlessUserInterface final : public TUserInterface {
public:
    void ShowMessage(const std::string& text) override {
        const std::lock_guard lock(mutex_);
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool Confirm(const std::string&) override { return false; }
    bool OpenFileDialog(const std::string&, std::string&) override { return false; }
    bool SaveFileDialog(const std::string&, std::string&) override { return false; }
    void ProcessMessages() override {}

private:
    std::mutex mutex_;
};

THeadlessUserInterface headless;
std::atomic<TUserInterface*> installed{nullptr};

} // namespace

TUserInterface& UserInterface() {
    TUserInterface* ui = installed.load(std::memory_order_acquire);
    return ui != nullptr ? *ui : headless;
}

TUserInterface* InstallUserInterface(TUserInterface* ui) {
    return installed.exchange(ui, std::memory_order_acq_rel);
}

void ShowMessage(const std::string& text) {
    UserInterface().ShowMessage(text);
}
