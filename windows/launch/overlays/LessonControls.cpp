// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonControls.h"

#include "OrbitLaws.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

namespace curves::overlays {

namespace {

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the caption, then what it is about
QCheckBox *choice(QWidget *parent, const char *name, const QString &text, const QString &about)
{
    // The parent owns the box, so nothing here deletes it. The name passes through QLatin1String
    // and must stay plain Latin, while the Cyrillic caption and description come as QString.
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(text);
    box->setAccessibleDescription(about);
    return box;
}

QPushButton *command(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    return button;
}

} // namespace

// The two helpers build the children with this widget as parent, which works in the initialiser
// list because the QWidget base is constructed first. The members are const pointers, so they can
// be set only here, and the list follows the order of their declaration. The body then sets the
// starting values before it connects anything, so construction itself sends no changed().
LessonControls::LessonControls(QWidget *parent)
    : QWidget(parent),
      geometry_(choice(this, "geometryBox", QStringLiteral("Геометрия"),
                       QStringLiteral("Фокусы, центр, оси, директрисы и асимптоты кривой"))),
      energy_(choice(this, "energyBox", QStringLiteral("Энергия"),
                     QStringLiteral("Кинетическая, потенциальная и полная энергия на килограмм"))),
      arrows_(choice(this, "arrowsBox", QStringLiteral("Векторы"),
                     QStringLiteral("Скорость и ускорение свободного падения"))),
      areas_(choice(this, "areasBox", QStringLiteral("Площади"),
                    QStringLiteral("Площади, заметаемые за равные промежутки времени"))),
      thirdLaw_(
          choice(this, "thirdLawBox", QStringLiteral("Третий закон"),
                 QStringLiteral("Таблица и график T² от a³ для сохранённых замкнутых орбит"))),
      sectors_(new QSpinBox(this)),
      onWhite_(choice(this, "onWhiteBox", QStringLiteral("На белом фоне"),
                      QStringLiteral("Сохранять и печатать рисунок на белом фоне"))),
      save_(command(this, "saveButton", QStringLiteral("Сохранить рисунок…"))),
      print_(command(this, "printButton", QStringLiteral("Печать…")))
{
    sectors_->setObjectName(QStringLiteral("sectorsBox"));
    sectors_->setAccessibleName(QStringLiteral("Число равных промежутков времени"));
    // The range goes in before the value, because setValue clamps to whatever range is in force.
    sectors_->setRange(kMinSectors, kMaxSectors);
    // The same count as the default of LessonOverlay::Choices::sectors; the two should be changed
    // together.
    sectors_->setValue(8);
    // Matches the areas box, which starts unchecked; the connection below keeps the two in step
    // afterwards.
    sectors_->setEnabled(false);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Two rows under the picture: what it shows, then what leaves the program.
    layout->addWidget(geometry_, 0, 0);
    layout->addWidget(energy_, 0, 1);
    layout->addWidget(arrows_, 0, 2);
    layout->addWidget(areas_, 0, 3);
    layout->addWidget(sectors_, 0, 4);
    layout->addWidget(thirdLaw_, 0, 5);
    // The lower row spans the same six columns as the upper one: two for saving, one for printing,
    // three for the white paper choice.
    layout->addWidget(save_, 1, 0, 1, 2);
    layout->addWidget(print_, 1, 2);
    layout->addWidget(onWhite_, 1, 3, 1, 3);
    onWhite_->setChecked(true);
    // toggled also fires when code sets a box, which clicked does not. The signal drops the box's
    // new state, so a listener reads the getters for the whole choice.
    for (QCheckBox *box : {geometry_, energy_, arrows_, areas_, thirdLaw_, onWhite_})
        connect(box, &QCheckBox::toggled, this, &LessonControls::changed);
    // Connected after changed(), so a direct listener of changed() runs before the sector count is
    // enabled or disabled and should ask areas() instead of the spin box's state.
    connect(areas_, &QCheckBox::toggled, sectors_, &QSpinBox::setEnabled);
    connect(sectors_, &QSpinBox::valueChanged, this, &LessonControls::changed);
    connect(save_, &QPushButton::clicked, this, &LessonControls::saveAsked);
    connect(print_, &QPushButton::clicked, this, &LessonControls::printAsked);
}

bool LessonControls::geometry() const
{
    return geometry_->isChecked();
}
bool LessonControls::energy() const
{
    return energy_->isChecked();
}
bool LessonControls::arrows() const
{
    return arrows_->isChecked();
}
bool LessonControls::areas() const
{
    return areas_->isChecked();
}
// Gives the count even while the areas are switched off and the spin box is disabled, so it means
// something only together with areas().
int LessonControls::sectors() const
{
    return sectors_->value();
}

bool LessonControls::thirdLaw() const
{
    return thirdLaw_->isChecked();
}

// Starts true, unlike the overlay choices, as the constructor checks its box.
bool LessonControls::onWhite() const
{
    return onWhite_->isChecked();
}

} // namespace curves::overlays
