// A fixture for the message-box tests: the boxes created once, their locks and answers cleared,
// sound effects off and a scripted event source installed.
#pragma once

#include "platform/ScriptedEventSource.h"
#include "shell/Screen_MessageBoxScreens.h"

#include <gtest/gtest.h>

#include <string>

class MessageBoxTest : public ::testing::Test {
protected:
    ScriptedEventSource script;

    void SetUp() override;
    static MessageBoxForm& Box(const std::string& name);
};
