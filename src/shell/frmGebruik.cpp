/*
 * Shows the contact details and the usage agreement, and passes clicks on to the services of the
 * environment. The constructor builds the controls and fills the text box from overeenkomst(),
 * which reads the agreement from the built-in resources. The two address labels open mailUrl() and
 * websiteUrl() through the platform; the button and a request to close the window both end in the
 * navigator's closeInfo(). The three static functions use no screen and can be called on their
 * own.
 */
#include "shell/frmGebruik.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QUrl>
#include <QUrlQuery>

#include "KwekeloConfig.h"

#include "inhoud/Tekst.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Palette.h"

namespace {
const QString kSubject = QStringLiteral("Een bedenking, een vraagje, ... voor VELORIX.");
} // namespace

namespace {

constexpr DesignFont kBlauw{Face::Arial, 12, true};

// clang-format off
constexpr LayoutRow kIndeling[] = {
    {"lblGebruik", {360, 2760, 4455, 495}, {Face::Arial, 14.25, true, true}},
    {"lblEmail",   {3840, 240, 1095, 375}, kBlauw},
    {"lblWebsite", {3840, 1680, 1455, 375}, kBlauw},
    {"lblURL",     {5760, 1680, 2655, 375}, kBlauw},
    {"lblMail",    {5760, 240, 3255, 375}, kBlauw},
    {"imgVelorix", {360, 240, 3240, 2220}},
    {"cmdSluit",   {4680, 7440, 3375, 615}, {Face::Arial, 9.75, true}},
    {"Text2",      {360, 3360, 11535, 3735}, {Face::SansSerif, 8.25}},
};
// clang-format on

} // namespace

frmGebruik::frmGebruik(Environment& environment) : AccessibleScreen(environment, Kind::Maximised)
{
    setObjectName(QStringLiteral("frmGebruik"));
    setCaption(QStringLiteral("   VELORIX - Uw partner in educatieve software"));
    setBackColor(Palette::ScreenGrey);

    auto blueLabel = [this](const char* name, const QString& text) {
        auto* label = new Label(this, QString::fromLatin1(name), text);
        label->setForeColor(Palette::Blue);
        return label;
    };

    lblGebruik = new Label(this, QStringLiteral("lblGebruik"), QStringLiteral("GEBRUIKSOVEREENKOMST"));
    lblGebruik->setForeColor(QColor(0xFF, 0x00, 0x00));

    lblEmail = blueLabel("lblEmail", QStringLiteral("E-mail : "));
    lblWebsite = blueLabel("lblWebsite", QStringLiteral("Website : "));
    // The addresses keep their boxes, so the hand and the click cover the whole
    // box; an address longer than its box is drawn smaller, on one line.
    lblURL = blueLabel("lblURL", QString::fromUtf8(KWEKELO_WEBSITE));
    lblMail = blueLabel("lblMail", QString::fromUtf8(KWEKELO_MAIL));
    lblURL->setShrinkToFit(true);
    lblMail->setShrinkToFit(true);
    connect(lblMail, &Label::clicked, this, [this] { lblMail_Click(); });
    connect(lblURL, &Label::clicked, this, [this] { lblURL_Click(); });

    imgVelorix = new ImageControl(this, QStringLiteral("imgVelorix"));
    imgVelorix->setPicture(BuiltinPictures::logo());

    cmdSluit =
        new Button(this, QStringLiteral("cmdSluit"), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
    connect(cmdSluit, &QPushButton::clicked, this, [this] { cmdSluit_Click(); });

    Text2 = new TextBox(this, QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    // Comes after setReadOnly(), which sets the interaction flags itself: in the other order,
    // selecting by keyboard would be lost again.
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // palette() gives a copy, so the new colour takes effect only once the copy is set back.
    QPalette pal = Text2->palette();
    pal.setColor(QPalette::Base, Palette::PanelYellow);
    Text2->setPalette(pal);
    Text2->setPlainText(overeenkomst());

    layOut(kIndeling);
}

// Stands outside the unnamed namespaces because Q_INIT_RESOURCE cannot be used inside a namespace.
// overeenkomst() calls it before opening the file, so the text is found even when no screen has
// been made.
static void laadTeksten()
{
    // The resources live in a static library: make sure they are registered.
    Q_INIT_RESOURCE(teksten);
}

QString frmGebruik::overeenkomst()
{
    laadTeksten();
    QFile file(QStringLiteral(":/teksten/gebruiksovereenkomst.txt"));
    // If the file cannot be opened the result is an empty string, and the text box stays blank
    // without a message.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Tekst::splitsRegels(Tekst::decodeer(file.readAll())).join(QLatin1Char('\n'));
}

// Builds mailto:address?subject=text from its parts, so that QUrl and QUrlQuery take care of the
// spaces in the subject.
QUrl frmGebruik::mailUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromUtf8(KWEKELO_MAIL));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), kSubject);
    url.setQuery(query);
    return url;
}

// The label shows the configured address as it is; only the link that is opened gets the closing
// slash.
QUrl frmGebruik::websiteUrl()
{
    return QUrl(QString::fromUtf8(KWEKELO_WEBSITE) + QLatin1Char('/'));
}

void frmGebruik::Load()
{
    lblMail->setCursor(curHand);
    lblURL->setCursor(curHand);
}

void frmGebruik::lblMail_Click()
{
    environment_.platform.openUrl(mailUrl());
}

void frmGebruik::lblURL_Click()
{
    environment_.platform.openUrl(websiteUrl());
}

void frmGebruik::cmdSluit_Click()
{
    environment_.navigator.closeInfo(*this);
}

// Closing the window takes the same way out as the button.
void frmGebruik::closeRequested()
{
    cmdSluit_Click();
}
