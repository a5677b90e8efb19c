#pragma once

#include <span>
#include <vector>

namespace marlinq::shell {

// What the tool menus need to know about the identified printer.
struct MenuPrinterFacts {
    bool identified = false; // a printer record exists
    int qxSettings = 1;
    bool posEmulation = false;
    bool hasRfid = false;
    bool hasBasic = false;
};

// One tool button of a menu panel.
struct MenuButton {
    int id;
    const char* caption;
    const char* group; // empty when the button stands outside a group box
    const char* tool;  // class name of the tool window it opens (the key of its factory)
    bool hidden;
};

std::span<const MenuButton> QmrMenuButtons(); // panel for TAGO-generation printers
std::span<const MenuButton> QxMenuButtons();  // panel for QX-generation printers

struct ButtonState {
    int id;
    bool enabled;
};

// The enable state of every button of each panel; all disabled while not connected.
std::vector<ButtonState> QmrMenuRules(bool connected, const MenuPrinterFacts& printer);
std::vector<ButtonState> QxMenuRules(bool connected, const MenuPrinterFacts& printer);

} // namespace marlinq::shell
