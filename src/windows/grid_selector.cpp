#include "windows/grid_selector.h"

#include "base/numbers.h"
#include "core/host/grid_options.h"
#include "core/host/host_windows.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "platform/win32/screen_dpi.h"
#include "project/grid/adaptive_grid.h"
#include "project/grid/grid_values.h"
#include "ui/controls/lists.h"
#include "ui/dialog_window.h"
#include "ui/popup_menu.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace orvik {
namespace {

constexpr int kGridComboId = 1;
constexpr SIZE kUnscaledSize{63, 22};

/// The snap option that the host calls "relative": off snaps to lines, on snaps by their distance.
constexpr int kSnapRelativeToggle = 41054;

/// The item that turns snapping off; every other item names a division.
constexpr int kOffValue = 33;

/// The codes of the Smart list's items, by density factor.
enum FactorCode : int {
    kFactorOff = 0,
    kFactorOne = 1,
    kFactorTwo = 2,
    kFactorFour = 4,
    kFactorHalf = 5,
    kFactorQuarter = 25,
};

constexpr std::array<double, 10> g_FixedGridDivisions = {
    1.0 / 128, 1.0 / 64, 1.0 / 32, 1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1.0, 2.0, 4.0};

/// From 1/1024 to 512; the first ten take the grid type's suffix.
constexpr std::array<const char*, 20> kDivisionLabels = {
    "1/1024", "1/512", "1/256", "1/128", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2",
    "1",      "2",     "4",     "8",     "16",   "32",   "64",   "128", "256", "512"};
constexpr int kFirstLabelWithoutSuffix = 10;

/// The Fixed list's divisions are labels 3 to 12.
constexpr int kFirstFixedLabel = 3;

int g_GridFactorCode = kFactorOne;

std::string DivisionLabel(int index)
{
    std::string label = kDivisionLabels[index];
    if (index < kFirstLabelWithoutSuffix) {
        if (g_GridMode == static_cast<int>(GridType::Triplet))
            label += 'T';
        else if (g_GridMode == static_cast<int>(GridType::Dotted))
            label += 'D';
    }
    return label;
}

bool IsSnapping()
{
    return IsCommandOn(HostCommand::ToggleSnap);
}

void SwitchSnappingOffForWindow()
{
    if (IsSnapping())
        RunCommand(HostCommand::SnapOff);
    g_SnapOffByGridWindow = true;
}

void SwitchSnappingOnForWindow()
{
    if (reaper::GetToggleCommandState(static_cast<int>(HostCommand::ToggleSnap)) == 0)
        RunCommand(HostCommand::SnapOn);
}

double FactorOfCode(int code)
{
    switch (code) {
    case kFactorHalf: return 0.5;
    case kFactorQuarter: return 0.25;
    case kFactorTwo: return 2.0;
    case kFactorFour: return 4.0;
    default: return 1.0;
    }
}

std::optional<int> CodeOfFactor(double factor)
{
    constexpr FactorCode kCodes[] = {kFactorOne, kFactorTwo, kFactorFour, kFactorHalf,
                                     kFactorQuarter};
    for (const FactorCode code : kCodes) {
        if (FactorOfCode(code) == factor)
            return code;
    }
    return std::nullopt;
}

double WithGridType(double division)
{
    switch (g_GridMode) {
    case static_cast<int>(GridType::Triplet): return 2.0 * division / 3.0;
    case static_cast<int>(GridType::Dotted): return 3.0 * division * 0.5;
    default: return division;
    }
}

void OnSmartGridSelected(int value)
{
    if (value == kOffValue) {
        SwitchSnappingOffForWindow();
        g_GridDivision = 1.0;
        g_GridFactorCode = kFactorOff;
        return;
    }
    g_GridFactorCode = value;
    g_GridDivision = FactorOfCode(value);
    UpdateTransportGridCombo();
    ApplyProjectGridType();
    g_SnapOffByGridWindow = false;
    SwitchSnappingOnForWindow();
}

void OnFixedGridSelected(int value, bool withGridType)
{
    if (value == kOffValue) {
        SwitchSnappingOffForWindow();
        return;
    }
    if (!IsIndexInRange(value, g_FixedGridDivisions.size()))
        return;
    const double division = g_FixedGridDivisions[value];
    const double grid = withGridType ? WithGridType(division) : division;
    reaper::SetProjectGrid(nullptr, grid);
    if (withGridType)
        SetProjGridDivSnap(grid);
    SwitchSnappingOnForWindow();
    g_SnapOffByGridWindow = false;
}

double RatioAtCursor()
{
    return GridRatioAtCursor(TruncToInt(g_GridBaseSpacing * g_GridDivision),
                             reaper::GetHZoomLevel());
}

class TransportGrid final : public DialogWindow {
public:
    TransportGrid(HWND parent, std::string_view title) : DialogWindow{parent, title, Kind::Child}
    {
        SetProjGridMin(g_GridBaseSpacing);
        m_combo = std::make_shared<WinComboBox>(*this, kGridComboId);
        FillInitialList();
        AddControl(m_combo);
        if (g_TransportGridHwnd)
            SendMessageW(g_TransportGridHwnd, kUpdateMessage, 0, 0);
    }

    void ShowGridMenu();

protected:
    void Update() override;
    void ExtraHook() override {}

private:
    void FillInitialList();
    void AddItems(int first, int count, int firstValue, bool withSuffix);
    bool IsListDropped() const;
    void SetGridMode(GridType type);
    void SetGridDivision(double factor);
    void ChooseFixedSpacing();

    std::shared_ptr<WinComboBox> m_combo;
};

std::weak_ptr<TransportGrid> g_TransportGrid;

void TransportGrid::AddItems(int first, int count, int firstValue, bool withSuffix)
{
    for (int i = 0; i < count; ++i) {
        const int label = first + i;
        m_combo->AddItem(withSuffix ? DivisionLabel(label) : kDivisionLabels[label],
                         firstValue + i);
    }
}

/// Until the first update: every division in Smart spacing, the fixed ones otherwise.
void TransportGrid::FillInitialList()
{
    m_combo->ClearItems();
    m_combo->AddItem("Off", kOffValue);
    if (IsProjectGridSmart()) {
        AddItems(0, static_cast<int>(kDivisionLabels.size()), 2, false);
        m_combo->onSelection = [this](int index) {
            if (m_combo->GetItemData(index) == kOffValue)
                SwitchSnappingOffForWindow();
            else
                g_SnapOffByGridWindow = false;
        };
    } else {
        AddItems(kFirstFixedLabel, static_cast<int>(g_FixedGridDivisions.size()), 0, false);
        m_combo->onSelection = [this](int index) {
            OnFixedGridSelected(m_combo->GetItemData(index), false);
        };
    }
}

bool TransportGrid::IsListDropped() const
{
    HWND window = FindTransportGridWindow();
    HWND combo = window ? GetDlgItem(window, kGridComboId) : nullptr;
    return combo && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TransportGrid::Update()
{
    if (!IsListDropped()) {
        if (!IsProjectGridSmart()) {
            if (ToGridType(g_GridMode)) {
                m_combo->ClearItems();
                m_combo->AddItem("Off", kOffValue);
                AddItems(kFirstFixedLabel, static_cast<int>(g_FixedGridDivisions.size()), 0, true);
                m_combo->onSelection = [this](int index) {
                    OnFixedGridSelected(m_combo->GetItemData(index), true);
                };
            }
        } else {
            if (const auto code = CodeOfFactor(g_GridDivision))
                g_GridFactorCode = *code;
            const int k = g_GridComboIndex;
            if (k >= 1 && k <= static_cast<int>(kDivisionLabels.size())) {
                m_combo->ClearItems();
                m_combo->AddItem("Off", kOffValue);
                constexpr FactorCode kNeighbours[] = {kFactorQuarter, kFactorHalf, kFactorOne,
                                                      kFactorTwo, kFactorFour};
                for (int offset = -3; offset <= 1; ++offset) {
                    if (IsIndexInRange(k + offset, kDivisionLabels.size()))
                        m_combo->AddItem(DivisionLabel(k + offset), kNeighbours[offset + 3]);
                }
            }
            m_combo->onSelection = [this](int index) {
                OnSmartGridSelected(m_combo->GetItemData(index));
            };
            if (IsSnapping())
                m_combo->SelectItemByData(g_GridFactorCode);
        }
    }
    ApplyProjectGridType();
    UpdateTransportGridCombo();
}

void TransportGrid::SetGridMode(GridType type)
{
    const int mode = static_cast<int>(type);
    g_GridMode = g_GridMode == mode ? static_cast<int>(GridType::Straight) : mode;
    Update();
}

void TransportGrid::SetGridDivision(double factor)
{
    g_GridDivision = factor;
    Update();
}

void TransportGrid::ChooseFixedSpacing()
{
    if (IsProjectGridSmart())
        ToggleProjectGridSmart();
    if (RatioAtCursor() < 1.0 / 256)
        reaper::SetProjectGrid(nullptr, 1.0 / 128);
    if (RatioAtCursor() > 4.0)
        reaper::SetProjectGrid(nullptr, 4.0);
    UpdateTransportGridCombo();
}

void TransportGrid::ShowGridMenu()
{
    using State = PopupMenu::CheckState;
    const bool smart = IsProjectGridSmart();
    const int relative = reaper::GetToggleCommandState(kSnapRelativeToggle);
    PopupMenu menu{Handle()};

    menu.AddItemWithState("Smart", ToCheckState(smart), [](State) {
        if (!IsProjectGridSmart())
            ToggleProjectGridSmart();
    });
    menu.AddItemWithState("Fixed", ToCheckState(!smart), [this](State) { ChooseFixedSpacing(); });
    menu.AddSeparator();
    menu.AddItemWithState("Snap To", ToCheckState(relative != 1), [](State) {
        if (reaper::GetToggleCommandState(kSnapRelativeToggle) == 1)
            reaper::Main_OnCommand(kSnapRelativeToggle, 0);
    });
    menu.AddItemWithState("Snap By", ToCheckState(relative != 0), [](State) {
        if (reaper::GetToggleCommandState(kSnapRelativeToggle) == 0)
            reaper::Main_OnCommand(kSnapRelativeToggle, 0);
    });
    menu.AddSeparator();
    const auto typeItem = [&](const char* text, GridType type) {
        menu.AddItemWithState(text, ToCheckState(g_GridMode == static_cast<int>(type)),
                              [this, type](State) { SetGridMode(type); });
    };
    typeItem("Triplet", GridType::Triplet);
    typeItem("Dotted", GridType::Dotted);
    menu.AddSeparator();
    constexpr std::pair<const char*, double> kWidths[] = {
        {"Widest", 4.0}, {"Wide", 2.0}, {"Medium", 1.0}, {"Narrow", 0.5}, {"Narrowest", 0.25}};
    for (const auto& [text, factor] : kWidths) {
        menu.AddItemWithState(text, ToCheckState(g_GridDivision == factor),
                              [this, factor](State) { SetGridDivision(factor); });
    }
    menu.Show(0, GetSize().cy);
}

} // namespace

HWND OpenGridComboBox(HWND parent)
{
    const auto window = std::make_shared<TransportGrid>(parent, kTransportGridTitle);
    g_TransportGrid = window;
    DialogWindow::DestroyOnClose(window);
    window->SetPosition(300, 400);
    const double scale = GetDpiScale();
    window->SetSize(TruncToInt(kUnscaledSize.cx * scale), TruncToInt(kUnscaledSize.cy * scale));
    return window->Handle();
}

void ShowTransportGridMenu()
{
    const auto window = g_TransportGrid.lock();
    if (window && DialogWindow::IsLiveWindow(window.get()) && window->Handle())
        window->ShowGridMenu();
}

} // namespace orvik
