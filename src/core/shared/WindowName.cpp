#include "shared/WindowName.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace hk {

namespace {

struct NamedWindow {
    WindowName window;
    const char *text;
};

constexpr std::array<NamedWindow, 17> Names{{
    {WindowName::MainMenu, "MainMenu"},
    {WindowName::LAbout, "LAbout"},
    {WindowName::LCustInfo, "LCustInfo"},
    {WindowName::LoadCalc, "LoadCalc"},
    {WindowName::RoomParam, "RoomParam"},
    {WindowName::LDuct, "LDuct"},
    {WindowName::LCool, "LCool"},
    {WindowName::LHeat, "LHeat"},
    {WindowName::LPaybak, "LPaybak"},
    {WindowName::LBid, "LBid"},
    {WindowName::LPrint, "LPrint"},
    {WindowName::LPrint2, "LPrint2"},
    {WindowName::LSetup1, "LSetup1"},
    {WindowName::LSetup2, "LSetup2"},
    {WindowName::LSetup4, "LSetup4"},
    {WindowName::LSetup5, "LSetup5"},
    {WindowName::LPrintSetup, "LPrintSetup"},
}};

constexpr std::array<WindowName, Names.size()> All = [] {
    std::array<WindowName, Names.size()> all{};
    for (std::size_t i = 0; i < Names.size(); ++i)
        all[i] = Names[i].window;
    return all;
}();

constexpr std::array<WindowName, 6> JobWorksheets = {WindowName::LoadCalc, WindowName::LDuct,   WindowName::LHeat,
                                                     WindowName::LCool,    WindowName::LPaybak, WindowName::LBid};

// The table is in the order of the enumeration, so a name is its own index.
constexpr bool inOrder()
{
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (static_cast<std::size_t>(Names[i].window) != i)
            return false;
    return true;
}
static_assert(inOrder() && Names.back().window == WindowName::LPrintSetup);

} // namespace

std::span<const WindowName> allWindowNames()
{
    return All;
}

std::span<const WindowName> jobWorksheets()
{
    return JobWorksheets;
}

bool isJobWorksheet(WindowName window)
{
    return std::ranges::find(JobWorksheets, window) != JobWorksheets.end();
}

QString nameOf(WindowName window)
{
    return QLatin1StringView(Names.at(static_cast<std::size_t>(window)).text);
}

WindowName windowNamed(const QString &text)
{
    for (const NamedWindow &named : Names)
        if (text == QLatin1StringView(named.text))
            return named.window;
    qFatal("No window is named \"%s\"", qPrintable(text));
}

} // namespace hk
