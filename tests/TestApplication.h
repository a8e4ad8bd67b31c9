#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

// The one application object of a test program, made before its first test and gone after its
// last; `prepare` runs once it is there (an application name, a message handler).
template <typename Application> class ApplicationEnvironment : public ::testing::Environment {
public:
    explicit ApplicationEnvironment(std::string name, std::function<void()> prepare = {})
        : name_(std::move(name))
        , prepare_(std::move(prepare)) {}

    void SetUp() override {
        argv_[0] = name_.data();
        app_ = new Application(argc_, argv_);
        if (prepare_)
            prepare_();
    }
    void TearDown() override { delete app_; }

private:
    std::string name_;
    std::function<void()> prepare_;
    // Qt keeps references to both for the application's life.
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    Application* app_ = nullptr;
};
