// The four checks a window's design passes, on the report the tour writes of it: every input has its
// label (left of it on its row, or above it) or is the name beside a labelled code edit; no two
// controls of one parent overlap; the window lies inside the screen; every grid is wide enough and
// no column title or label text is cut. One short line for each failure.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace desktest {

struct TourFailure {
    std::string check; // "label", "overlap", "screen", "cut"
    std::string text;  // what fails, naming the controls
};

namespace tourcheck {

inline constexpr int labelGapLeft = 40;  // a label left of its input, at most this far
inline constexpr int labelGapAbove = 12; // a label above its input, at most this far
inline constexpr int gridWidth = 240;

struct Control {
    QJsonObject json;
    QRect place;
    std::string name() const { return json["name"].toString().toStdString(); }
    std::string kind() const { return json["kind"].toString().toStdString(); }
};

inline QRect rectOf(const QJsonValue& value) {
    const QJsonArray a = value.toArray();
    return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}

// `left` ends before `right` starts, on the same row (their heights overlap), at most `gap` away.
inline bool besideOnRow(const QRect& left, const QRect& right, int gap) {
    const int between = right.left() - (left.right() + 1);
    const bool sameRow = left.top() <= right.bottom() && right.top() <= left.bottom();
    return sameRow && between >= 0 && between <= gap;
}

// `over` ends above `under`, their widths overlapping, at most `gap` away.
inline bool aboveIt(const QRect& over, const QRect& under, int gap) {
    const int between = under.top() - (over.bottom() + 1);
    const bool sameColumn = over.left() <= under.right() && under.left() <= over.right();
    return sameColumn && between >= 0 && between <= gap;
}

inline std::string sizeText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

} // namespace tourcheck

inline std::vector<TourFailure> tourFailures(const QJsonObject& window) {
    using namespace tourcheck;
    std::vector<TourFailure> failures;
    std::vector<Control> controls;
    for (const QJsonValue& value : window["controls"].toArray())
        controls.push_back({value.toObject(), rectOf(value.toObject()["geometry"])});

    // 1. Every input has a label naming it, left of it on its row or above it; a read-only one just
    // right of a labelled input (the name its code fills) goes with that label.
    const auto labelled = [&](const Control& input) {
        for (const Control& label : controls)
            if (label.kind() == "label" && !input.name().empty() &&
                label.json["labelFor"].toString().toStdString() == input.name() &&
                (besideOnRow(label.place, input.place, labelGapLeft) ||
                 aboveIt(label.place, input.place, labelGapAbove)))
                return true;
        return false;
    };
    for (const Control& input : controls) {
        if (input.kind() != "input" || labelled(input)) continue;
        bool named = false;
        if (input.json["readOnly"].toBool())
            for (const Control& code : controls)
                if (&code != &input && code.kind() == "input" &&
                    code.json["parent"] == input.json["parent"] &&
                    besideOnRow(code.place, input.place, labelGapLeft) && labelled(code))
                    named = true;
        if (!named)
            failures.push_back({"label", input.name() + " (" + input.json["class"].toString().toStdString() +
                                             ") has no label beside or above it"});
    }

    // 2. No two controls of one parent overlap.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            if (a.json["parent"] != b.json["parent"]) continue;
            const QRect both = a.place.intersected(b.place);
            if (both.width() > 0 && both.height() > 0)
                failures.push_back({"overlap", a.name() + " and " + b.name() + " in " +
                                                   a.json["parent"].toString().toStdString() + " (" +
                                                   sizeText(both) + ")"});
        }

    // 3. The window inside the screen.
    const QJsonArray screen = window["screen"].toArray();
    const QRect screenRect(0, 0, screen.at(0).toInt(), screen.at(1).toInt());
    if (const QRect at = rectOf(window["geometry"]); !screenRect.contains(at))
        failures.push_back(
            {"screen", "the window at " + sizeText(at) + " is not inside " + sizeText(screenRect)});

    // 4. Grids wide enough, no column title and no label text cut.
    for (const Control& c : controls) {
        if (c.kind() == "grid") {
            if (c.place.width() < gridWidth)
                failures.push_back({"cut", c.name() + " is " + std::to_string(c.place.width()) + " px wide"});
            for (const QJsonValue& value : c.json["columns"].toArray()) {
                const QJsonObject column = value.toObject();
                if (column["width"].toInt() < column["titleWidth"].toInt())
                    failures.push_back({"cut", c.name() + " column \"" +
                                                   column["title"].toString().toStdString() + "\" (" +
                                                   std::to_string(column["width"].toInt()) + " < " +
                                                   std::to_string(column["titleWidth"].toInt()) + ")"});
            }
        }
        if (c.kind() == "label" && c.place.width() < c.json["textWidth"].toInt())
            failures.push_back({"cut", c.name() + " \"" + c.json["text"].toString().toStdString() + "\" (" +
                                           std::to_string(c.place.width()) + " < " +
                                           std::to_string(c.json["textWidth"].toInt()) + ")"});
    }
    return failures;
}

} // namespace desktest
