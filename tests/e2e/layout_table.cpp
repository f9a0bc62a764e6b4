// Prints what a user of the quiz may know without looking inside the program: the window's
// fixed layout (rectangles in twips, the stacking order) and the question bank, as JSON for
// the end-to-end driver.
#include "quiz/question_bank.h"
#include "window/layout.h"

#include <iostream>
#include <string_view>

namespace {

std::string_view KindName(win::Kind kind) {
    switch (kind) {
    case win::Kind::Label:
        return "Label";
    case win::Kind::Option1:
        return "Option1";
    case win::Kind::Option3:
        return "Option3";
    case win::Kind::Command1:
        return "Command1";
    case win::Kind::Image1:
        return "Image1";
    case win::Kind::Image3:
        return "Image3";
    case win::Kind::Sh:
        return "Sh";
    }
    return "?";
}

void PrintElement(const win::ElementRef& ref) {
    const win::TwipRect r = win::RectOf(ref);
    std::cout << "{\"kind\":\"" << KindName(ref.kind) << "\",\"index\":" << ref.index
              << ",\"rect\":[" << r.left << ',' << r.top << ',' << r.width << ',' << r.height
              << "]}";
}

} // namespace

int main() {
    std::cout << "{\"twipsPerPixel\":" << win::kTwipsPerPixel << ",\"client\":["
              << win::kClientWidth << ',' << win::kClientHeight << "],\n\"frontToBack\":[";
    bool first = true;
    for (const win::ElementRef& ref : win::StackingFrontToBack()) {
        std::cout << (first ? "\n" : ",\n");
        PrintElement(ref);
        first = false;
    }
    std::cout << "],\n\"names\":[";
    for (int id = 0; id < quiz::kObjectCount; ++id)
        std::cout << (id ? ",\n" : "\n") << '"' << quiz::kObjectNames[id] << '"';
    std::cout << "],\n\"groupSize\":[";
    for (std::size_t i = 0; i < quiz::kGroupSize.size(); ++i)
        std::cout << (i ? "," : "") << quiz::kGroupSize[i];
    std::cout << "]}\n";
}
