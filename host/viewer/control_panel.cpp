/*
 * Builds a form with a row for each control and carries what the user enters back into the
 * controls. The constructor wraps a control in a callback that stores the new value and then calls
 * `changed`; addRow picks the widget by kind and hands it that callback. Widgets get their
 * starting values before their signals are connected, so building the panel neither writes to a
 * control nor calls `changed`. Values flow from widget to control only: one that is changed
 * elsewhere later doesn't show here.
 */
#include "host/viewer/control_panel.h"

#include "host/viewer/slider_scale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>

namespace host {
namespace {

using SetValue = std::function<void(double)>;

/// A widget that leaves the wheel to the panel until it has the focus, so that scrolling past it does not
/// change the pose.
template <typename Widget>
class Field : public Widget {
public:
    explicit Field(const QString& label) {
        this->setAccessibleName(label);
        // StrongFocus accepts Tab and clicks but not the wheel. With WheelFocus the first turn
        // would itself give the widget the focus that wheelEvent tests for.
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        // An ignored event goes on to the parent widgets, and so reaches the scroll area.
        if (this->hasFocus())
            Widget::wheelEvent(event);
        else
            event->ignore();
    }
};

/// Numbers as the command line takes them. Were the comma allowed to group digits, 1,5 would be 15.
QLocale plainNumbers() {
    QLocale locale = QLocale::c();
    // Leaving separators out of what is shown matters too: a displayed 1,000 would be refused when
    // read back.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

/// A slider and a number field that follow each other. A typed value need not be one of the stops.
QWidget* makeSliderRow(const Control& control, const QString& label, const SetValue& setValue) {
    const SliderScale scale(control);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});

    auto* slider = new Field<QSlider>(label);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(scale.firstPosition(), scale.lastPosition());
    // A tenth of the travel, but at least one stop: 360 stops give a page of 36, while 5 would
    // give 0 without the lower bound.
    slider->setPageStep(std::max((scale.lastPosition() - scale.firstPosition()) / 10, 1));
    slider->setValue(scale.positionNearest(control.value));
    slider->setMinimumWidth(slider->fontMetrics().averageCharWidth() * 22);
    layout->addWidget(slider, 1);

    auto* number = new Field<QDoubleSpinBox>(label);
    number->setLocale(plainNumbers());
    // This comes before the range and the value, because the box rounds both to the decimals it
    // has at that moment. At the default of 2, 0.126 would become 0.13.
    number->setDecimals(scale.decimals());
    number->setRange(control.min, control.max);
    number->setSingleStep(control.step);
    number->setValue(control.value);
    // Typed text counts only on Enter or when the focus leaves, so typing 15 doesn't pass through
    // 1.
    number->setKeyboardTracking(false);
    number->setAlignment(Qt::AlignRight);
    number->setMinimumWidth(
        std::max(number->sizeHint().width(), number->fontMetrics().averageCharWidth() * 12));
    layout->addWidget(number);

    // The slider doesn't call setValue itself. It moves the number field, whose own signal stores
    // the value, so a change is reported once.
    QObject::connect(slider, &QSlider::valueChanged, number,
                     [=](int position) { number->setValue(scale.valueAt(position)); });
    QObject::connect(number, &QDoubleSpinBox::valueChanged, slider, [=](double value) {
        // Unblocked, the slider would answer by snapping the field to a stop. With stops 0.3 apart
        // from 0, a typed 0.4 moves the slider to the stop at 0.3, and its signal would turn the
        // 0.4 into 0.3.
        const QSignalBlocker noEcho(slider);
        slider->setValue(scale.positionNearest(value));
        setValue(value);
    });
    return row;
}

QWidget* makeCheckboxRow(const Control& control, const QString& label, const SetValue& setValue) {
    auto* box = new Field<QCheckBox>(label);
    // A single ampersand in a button's text marks a shortcut letter, so a literal one is doubled.
    // The copy is needed because replace() works in place.
    box->setText(QString(label).replace("&", "&&"));
    box->setChecked(control.value != 0);
    QObject::connect(box, &QCheckBox::toggled, box, [=](bool ticked) { setValue(ticked ? 1 : 0); });
    return box;
}

QWidget* makeChoiceRow(const Control& control, const QString& label, const SetValue& setValue) {
    auto* list = new Field<QComboBox>(label);
    for (const std::string& item : control.items)
        list->addItem(QString::fromStdString(item));
    // The value of a choice is the position of its item, counted from 0.
    list->setCurrentIndex(static_cast<int>(control.value));
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [=](int item) { setValue(item); });
    return list;
}

void addRow(QFormLayout& form, const Control& control, const SetValue& setValue) {
    const QString label = QString::fromStdString(control.label);
    switch (control.kind) {
    case Control::Kind::Slider:
        form.addRow(new QLabel(label), makeSliderRow(control, label, setValue));
        break;
    case Control::Kind::Checkbox:
        // The box shows its own label, so it spans both columns of the form.
        form.addRow(makeCheckboxRow(control, label, setValue));
        break;
    case Control::Kind::Choice:
        form.addRow(new QLabel(label), makeChoiceRow(control, label, setValue));
        break;
    }
}

} // namespace

ControlPanel::ControlPanel(Controls& controls, const std::function<void()>& changed) {
    auto* form = new QFormLayout;
    for (Control& control : controls) {
        // The control is held by reference and must stay where it is in memory while the panel
        // lives. `changed` is copied, since the caller's function object may be a temporary.
        addRow(*form, control, [&control, changed](double value) {
            control.value = value;
            changed();
        });
    }

    auto* column = new QWidget;
    column->setLayout(form);
    setWidget(column);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Wide enough for the longest label in full, so it only ever scrolls up and down.
    setFixedWidth(column->sizeHint().width() + verticalScrollBar()->sizeHint().width());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace host
