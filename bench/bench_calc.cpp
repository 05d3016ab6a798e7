// Speed of the calculation chain and of the number forms.
#include <benchmark/benchmark.h>

#include <array>
#include <unordered_map>

#include "calc/DesignReplay.h"
#include "calc/FormDefaults.h"
#include "calc/HeadlessForm.h"
#include "calc/NumberForms.h"
#include "calc/Steps.h"

namespace {

using namespace tarnelo::calc;

// A form that holds the design-time texts and ignores what the steps show: the chain's own cost.
class QuietForm : public UiPort {
public:
    QuietForm() {
        for (const auto& entry : kFormStartTexts) texts_.emplace(entry.control, entry.text);
    }
    std::string text(std::string_view control) const override {
        const auto it = texts_.find(control);
        return it == texts_.end() ? std::string() : std::string(it->second);
    }
    bool isChecked(std::string_view control) const override { return control == "RadioButton1"; }
    void setText(std::string_view, std::string_view) override {}
    void setItems(std::string_view, const std::vector<std::string>&) override {}
    void setHint(std::string_view, std::string_view) override {}
    void setVisible(std::string_view, bool) override {}
    void setEnabled(std::string_view, bool) override {}
    void showMessage(const Message&) override {}
    void focus(std::string_view) override {}
    void showTab(int) override {}

private:
    std::unordered_map<std::string_view, std::string_view> texts_;
};

void BM_StartDesignChain(benchmark::State& state) {
    QuietForm form;
    DesignState s;
    for (auto _ : state) {
        ResetToDefaults(s, form);
        Edit1Exit(s, form);
        Edit2Exit(s, form);
        Edit3Exit(s, form);
        Edit5Exit(s, form);
        Edit9Exit(s, form);
        ComboBox4Change(s, form);
        ComboBox3Change(s, form);
        Button4Click(s, form);
        ComboBox2Change(s, form);
        ComboBox5Change(s, form);
        ComboBox6Change(s, form);
        Button6Click(s, form);
        Button5Click(s, form);
        benchmark::DoNotOptimize(s.DaM2);
    }
}
BENCHMARK(BM_StartDesignChain);

const std::array<double, 8> kValues{12.34567, 683.33333333, 1024.9995, 0.0004999,
                                    207.50400000000002, 137509870.83139777, 2.099999, 3.9996};

void BM_RoundDecimals(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundDecimals(kValues[i++ & 7], 3));
    }
}
BENCHMARK(BM_RoundDecimals);

void BM_NumberText(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberText(kValues[i++ & 7]));
    }
}
BENCHMARK(BM_NumberText);

// Opening a design file without a window: reading and checking the JSON, then the replay of
// every field and step on the headless form (the goal, with the window's own work, is 5 ms).
void BM_ReadAndReplayDesignFile(benchmark::State& state) {
    for (auto _ : state) {
        const DesignFile design = ReadDesignFile(TARNELO_EXAMPLES "/start-design.json");
        HeadlessForm form;
        HeadlessInput input(form);
        DesignState s;
        ResetToDefaults(s, form);
        if (ReplayDesign(design, s, form, input)) state.SkipWithError("the replay stopped");
        benchmark::DoNotOptimize(s.DaM2);
    }
}
BENCHMARK(BM_ReadAndReplayDesignFile)->Unit(benchmark::kMicrosecond);

}  // namespace
