// What a window shows, as the tour writes it beside its picture: the window's class, caption and place
// on the screen, and each visible control with its kind, place in the window, text and the width that
// text needs, its label's control, a grid's columns with their widths and their titles' widths.
#pragma once

#include <QJsonObject>
#include <QSize>

#include <string>

class QWidget;

namespace desk {

class FormWindow;

// A form's window: its controls from the model's tree, those the screen shows.
QJsonObject formWindowReport(const FormWindow& window, QSize screen);
// A window of the desk's own (the start window, a print job's window): its widgets.
QJsonObject widgetWindowReport(const QWidget& window, QSize screen);

// Writes FOLDER/NAME.png (the window as drawn) and FOLDER/NAME.json; std::runtime_error naming a file
// that cannot be written.
void writeWindowReport(QWidget& window, const QJsonObject& report, const std::string& folder,
                       const std::string& name);

} // namespace desk
