#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPixmap>
#include <QRect>
#include <array>
#include <functional>
#include <span>

#include "access/AccessibleScreen.h"
#include "anim/Ogen.h"
#include "anim/TitelMarquee.h"
#include "exercise/Reeks.h"
#include "exercise/Vraagbestand.h"
#include "exercise/Vraagplaatje.h"
#include "resources/BuiltinPictures.h"
#include "toolkit/Controls.h"

class IGeluidSpeler;
class QTimer;
namespace Oefeningen {
struct Oefening;
}
class MuziekBediening;
class Woordwijzer;
class frmMuziek;

// What both exercise screens show alike: the set-up, the question cycle, the
// judging's feedback, the countdown's labels, the settings panel and the end
// of a series, as the series (Reeks) says. What differs between the
// exercises (filling a question, what is compared, how the answer is marked)
// is left to the two screens.
class frmOefening : public AccessibleScreen {
    Q_OBJECT
public:
    // Places that differ between the two screens, in twips.
    struct Indeling {
        // img01, img02, cmdVolgende, lblVraag1, lblVraag2, lblOplossing2,
        // imgControle, lbl1, lblScore, lbl2, lblMaxScore, imgAntwoord(0..3)
        std::span<const LayoutRow> rijen;
        TwipRect fraOgen;
        TwipRect cmdVoorlezen; // the loudspeaker beside the question, made only when there are voices
    };

    // `oefening` is the screen's row in the exercise table (Oefeningen).
    frmOefening(const Oefeningen::Oefening& oefening, Environment& environment, frmMuziek& muziek,
                IGeluidSpeler& geluid, const Indeling& indeling);

    // Does ahead what only the first opening of an exercise would do (while
    // the splash waits): decodes the collage every exercise shows, where
    // Load finds it in Qt's pixmap cache, and loads the reader of the
    // landscapes (the fonts come with laadLetters).
    static void bereidVoor();
    // Loads the fonts of an exercise screen (its places and its own rows
    // `eigen`) at the scale it will open at.
    static void laadLetters(const Indeling& indeling, std::span<const LayoutRow> eigen, double scale);

    void cmdStarten_Click();
    void cmdVolgende_Click();
    void imgSluiten_Click();
    void imgHelp_Click();
    void imgInstellen_Click();
    // A click on answer picture 0..3.
    void imgAntwoord_Click(int index);
    void chkTijd_Click();
    void cmdInstellen_Click();
    void tmrTijd_Timer();
    void cmdVoorlezen_Click();

    // Fields.
    QString VraagBestand;
    QByteArray GeluidGoed;
    QByteArray GeluidFout;
    // Hidden text field, used as a string field.
    QString txtOplossing;
    // Picture stores.
    QPixmap imgGoed;
    QPixmap imgFout;
    QCursor curHand = BuiltinPictures::handCursor();

    // Controls shared by both screens.
    Button* cmdStarten;
    Button* cmdVolgende;
    Label* lblTijd3;
    Label* lblTijd;
    Label* lblTijd2;
    Shape* shp1;
    ImageControl* imgHelp;
    ImageControl* imgInstellen;
    ImageControl* imgSluiten;
    Frame* fraInstellen3;
    CheckBox* chkGeluid;
    Frame* fraInstellen;
    CheckBox* chkTijd;
    Button* cmdInstellen;
    // Reading aloud: only when the content (or the user) has voices.
    Frame* fraVoorlezen = nullptr;
    CheckBox* chkVoorlezen = nullptr;
    Button* cmdVoorlezen = nullptr;
    ImageControl* img01;
    ImageControl* img02;
    Label* lblOplossing2;
    ImageControl* imgControle;
    Label* lbl1;
    Label* lblScore;
    Label* lbl2;
    Label* lblMaxScore;
    Label* lblVraag1;
    Label* lblVraag2;
    std::array<ImageControl*, 4> imgAntwoord{};
    Line* Line1;
    Line* Line2;
    QTimer* tmrTijd;

    // The series (its counts, its gate, its countdown and its walk through
    // the question file), the tune controls, the title marquee and the eyes.
    Reeks& reeks() { return reeks_; }
    const Reeks& reeks() const { return reeks_; }
    MuziekBediening* muziekBediening() const { return muziekBediening_; }
    TitelMarquee& titel() { return titel_; }
    Ogen& ogen() { return ogen_; }
    // The next question's pictures, made while the feedback shows.
    Voorbereiding& voorbereiding() { return voorbereiding_; }

protected:
    // The set-up: runs at opening, after Ja at the end of a series and when
    // the settings panel is closed.
    void Load() override;
    void closeRequested() override;
    void fieldPlaced() override;

    void VerbergVraag();
    void NieuweVraag();
    bool KiesRegel();
    bool LeesVraag();
    void Controleer();
    void ToonTijd();
    void StartTijd();
    void EindeReeks();

    // What each exercise adds.
    // At the set-up: the screen's own question controls hidden, its answers
    // given their pointers.
    virtual void verbergEigenVraag() = 0;
    // A new question: the screen's own question controls shown, the last
    // answer forgotten.
    virtual void toonEigenVraag() = 0;
    // The question's words; its pictures are given to the controls
    // plaatjeVakken names.
    virtual void vulVraag(const QStringList& velden) = 0;
    // The controls that show picture `i` of the line (in field order).
    virtual QList<ImageControl*> plaatjeVakken(const QStringList& velden, int i) const = 0;
    // The answer that answer control `index` gives, into txtOplossing.
    virtual void neemAntwoord(int index) = 0;
    virtual bool isJuist() const = 0;
    // The answer given is marked as right or wrong; nothing by default.
    virtual void markeerKnop(bool juist);
    // Words read aloud: the right word after the judging, at the question's
    // opening (none by default), and by the loudspeaker and its key (the
    // right word by default).
    virtual QString juistWoord() const = 0;
    virtual QStringList openingsWoorden() const;
    virtual QStringList voorleesWoorden() const;

    // The control that shows the right answer after the judging.
    void zetOplossing(QWidget* oplossing) { oplossing_ = oplossing; }

    // After a screen has stacked its own controls: the panels and the
    // buttons that lie above them all.
    void stapelPanelenBoven();

    bool voorlezen() const;
    // Says the words when reading aloud is on; nothing otherwise.
    void zeg(const QStringList& woorden);
    // The control's word is said as `bij` (Woordwijzer) says.
    void volgWoord(QWidget* control, std::function<QString()> woord, int bij);

    // Reports broken content and leaves the exercise as its close icon does.
    void meldEnVerlaat(const Problemen& problemen, bool vragenbestand);

    // A label of the screen; its place and font come from a layout row.
    Label* maakLabel(const QString& name, const QString& text, const QColor& colour,
                     Qt::Alignment align = Qt::AlignLeft);

private:
    static QString collagePad();
    void toonSeconden(int tijd);
    void speelOordeel(Reeks::Uitkomst uitkomst);
    void toonUitslag(Reeks::Uitkomst uitkomst);
    void toonVolgende();
    void maakVoorlezen();
    void verlaat();
    // The pictures of the question the series will ask next, made while the
    // feedback shows, when its line is known without a draw.
    void bereidVolgendeVoor();
    QList<QSize> maten(const QStringList& velden, int i) const;

    TitelMarquee titel_;
    Ogen ogen_;
    MuziekBediening* muziekBediening_ = nullptr;
    const Oefeningen::Oefening& oefening_;
    TwipRect voorlezenPlek_; // the loudspeaker's place, made only when there are voices
    IGeluidSpeler& geluid_;
    Woordwijzer* woordwijzer_ = nullptr;
    QWidget* oplossing_ = nullptr;
    Reeks reeks_;
    Voorbereiding voorbereiding_;
};
