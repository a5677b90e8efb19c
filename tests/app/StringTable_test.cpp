/*
 * Checks that LoadString, once narrowed, gives the shipped connection messages by number, and an
 * empty string for numbers with no text, such as -1 and 999999.
 */
#include "app/StringTable.h"

#include <gtest/gtest.h>

namespace marlinq {
namespace {

TEST(NumberedTexts, TheConnectionMessagesReadAsShipped) {
    const std::pair<int, const char*> cases[] = {
        {111, "Port error! Check printer's port and retry to connect, please."},
        {216, "Cannot open port! Please check printer and cable."},
        {217, "Success open port."},
        {279, "Abnormal data received.\nPlease reconnect the printer."},
        {281, "No Available Ports"},
        {-1, ""},
        {999999, ""},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(kvx::Narrow(LoadString(number)), text) << number;
}

} // namespace
} // namespace marlinq
