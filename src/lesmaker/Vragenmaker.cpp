/*
 * Turns a lesson's words into the question lines of each exercise. maak first checks that the
 * lesson has enough words and that every word has three others to stand beside it, then lets one
 * Maker walk the exercise table. For each exercise bestand plans which word a line asks and where
 * its right answer stands, and regel writes that plan out as fields. Every random choice comes
 * from one generator seeded with les.zaad, so an extra draw, or one moved to another place,
 * changes the lines made after it.
 */
#include "lesmaker/Vragenmaker.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "exercise/Oefeningen.h"

namespace Vragenmaker {
namespace {

using Keuze = std::array<int, 4>; // word indexes in the order shown

// Holds a reference to the lesson and works out the look-alikes once, so the lesson must outlive
// the Maker and keep its words unchanged meanwhile.
class Maker {
public:
    explicit Maker(const Les& les) : les_(les), gen_(les.zaad)
    {
        // Every ordered pair is looked up once, because andere reads the table in its inner loops.
        // The diagonal stays false, so a word has to be kept out of its own wrong choices by a
        // separate test.
        const int n = les.woorden.size();
        lijkt_.assign(n, std::vector<bool>(n, false));
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b)
                lijkt_[a][b] = a != b && les.lijktOp(les.woorden.at(a).woord, les.woorden.at(b).woord);
        }
    }

    // Three other words, none of them alike to each other or to word w.
    std::optional<std::array<int, 3>> andere(int w)
    {
        std::vector<int> kandidaten;
        for (int i = 0; i < int(les_.woorden.size()); ++i) {
            if (i != w && !lijkt_[w][i])
                kandidaten.push_back(i);
        }
        // The shuffle makes the choice random; the search below then takes the first trio that
        // fits. It tries every combination, so an empty result means that no trio exists, whatever
        // the order. That is why one successful call for a word holds for all later calls.
        std::shuffle(kandidaten.begin(), kandidaten.end(), gen_);
        const int k = int(kandidaten.size());
        for (int a = 0; a < k; ++a) {
            for (int b = a + 1; b < k; ++b) {
                if (lijkt_[kandidaten[a]][kandidaten[b]])
                    continue;
                for (int c = b + 1; c < k; ++c) {
                    if (!lijkt_[kandidaten[a]][kandidaten[c]] && !lijkt_[kandidaten[b]][kandidaten[c]])
                        return std::array<int, 3>{kandidaten[a], kandidaten[b], kandidaten[c]};
                }
            }
        }
        return std::nullopt;
    }

    QString regel(Vraagsoort soort, int w, int plaats, const std::array<int, 3>& anderen)
    {
        Keuze keuze{};
        int j = 0;
        // Puts the right word at its place and the others around it in order: w = 4, plaats = 2
        // and anderen {1, 7, 3} give {1, 7, 4, 3}.
        for (int p = 0; p < 4; ++p)
            keuze[p] = p == plaats ? w : anderen[j++];
        const Vraagvelden& v = vraagvelden(soort);
        // Each field as its kind has it: the word of the line or of a choice,
        // as a word or as its picture, and the right choice by its word or place.
        QStringList velden;
        for (int f = 0; f < v.aantal(); ++f) {
            // A field among the four choices shows its own choice, any other field shows the word
            // asked. With the first choice at field 2, fields 2 to 5 take choices 0 to 3.
            const int i = f >= v.keuze(0) && f < v.keuze(Vraagvelden::kKeuzes) ? keuze[f - v.eersteKeuze] : w;
            switch (v.veld(f)) {
            case Veld::Plaatje:
                velden << plaatjeVeld(les_.woorden.at(i).plaatje);
                break;
            case Veld::Woord:
                velden << les_.woorden.at(i).woord;
                break;
            case Veld::Nummer:
                // Places count from 0 in the code and from 1 in the file; plaatsVan takes the 1
                // off again.
                velden << QString::number(plaats + 1);
                break;
            }
        }
        return velden.join(QLatin1Char('|'));
    }

    QStringList bestand(const Oefeningen::Oefening& rij)
    {
        const Vraagsoort soort = rij.soort;
        const int n = les_.woorden.size();
        const QMap<int, QString> eigen = les_.eigen(rij.nummer);
        // A QMap is sorted by key, so the last key is the highest line number the teacher wrote.
        const int laatste = eigen.isEmpty() ? 0 : eigen.lastKey();

        // Words the teacher's own played lines do not ask come first, so
        // they land in the played lines.
        QSet<QString> gevraagdHand;
        QSet<QString> gezien;
        for (auto it = eigen.cbegin(); it != eigen.cend(); ++it) {
            if (it.key() <= Vraagbestand::kGespeeldeRegels)
                gevraagdHand.insert(gevraagd(soort, it.value()));
            gezien.insert(it.value());
        }
        std::vector<int> eerst;
        for (int i = 0; i < n; ++i) {
            if (!gevraagdHand.contains(les_.woorden.at(i).woord))
                eerst.push_back(i);
        }
        std::shuffle(eerst.begin(), eerst.end(), gen_);
        // Long enough for the teacher's last line, and for one free line per word that her played
        // lines leave out. With 12 words and 3 lines of hers that all lie after the played ones,
        // eerst holds 12 words and the file gets at least 15 lines.
        const int regels =
            std::max({int(Vraagbestand::kGespeeldeRegels), n, laatste, int(eigen.size() + eerst.size())});
        std::vector<int> volgorde = eerst;
        std::vector<int> ronde(n);
        for (int i = 0; i < n; ++i)
            ronde[i] = i;
        // Fills up with whole rounds, each holding every word once, so words are repeated evenly.
        // Only lines that are not the teacher's take an entry, so volgende stays within the list.
        // The loop ends because maak lets no empty lesson through.
        while (int(volgorde.size()) < regels) {
            std::shuffle(ronde.begin(), ronde.end(), gen_);
            volgorde.insert(volgorde.end(), ronde.begin(), ronde.end());
        }

        // The right answer's place: the least used so far, among the played
        // lines and after them, counting the teacher's lines too.
        std::array<int, 4> gespeeld{}, daarna{};
        for (auto it = eigen.cbegin(); it != eigen.cend(); ++it) {
            const int p = plaatsVan(soort, it.value());
            if (p >= 0)
                (it.key() <= Vraagbestand::kGespeeldeRegels ? gespeeld : daarna)[p]++;
        }

        QStringList uit;
        std::size_t volgende = 0;
        for (int nr = 1; nr <= regels; ++nr) {
            // A line of the teacher's keeps its number and uses up no word of volgorde.
            if (eigen.contains(nr)) {
                uit << eigen.value(nr);
                continue;
            }
            std::array<int, 4>& telling = nr <= Vraagbestand::kGespeeldeRegels ? gespeeld : daarna;
            const int w = volgorde.at(volgende++);
            const int plaats = minstGebruikt(telling);
            QString r;
            // Another draw of the wrong words when the line is already there.
            for (int poging = 0; poging < 200; ++poging) {
                // The result of andere is used unchecked because maak has tried it for each word.
                // The number of draws is limited since a small lesson can run out of new lines:
                // with four words, one word at one place has only six orders of wrong choices.
                r = regel(soort, w, plaats, *andere(w));
                if (!gezien.contains(r))
                    break;
            }
            gezien.insert(r);
            telling[plaats]++;
            uit << r;
        }
        return uit;
    }

    // Finds the right choice's place (0 to 3) in a written line, or -1 when the line is too short
    // or points at no choice. Where the answer is a word, the first choice with the same text
    // counts.
    static int plaatsVan(Vraagsoort soort, const QString& r)
    {
        const QStringList velden = Vraagbestand::splits(r);
        if (velden.size() < Vraagbestand::kMinVelden)
            return -1;
        const Vraagvelden& v = vraagvelden(soort);
        if (v.veld(v.antwoord) == Veld::Woord) {
            for (int p = 0; p < 4; ++p) {
                if (velden.at(v.keuze(p)) == velden.at(v.antwoord))
                    return p;
            }
            return -1;
        }
        // toInt gives 0 for text that is no number, so that ends as -1, just as a written 0 does;
        // a written 5 becomes 4 and is refused too.
        const int p = velden.at(v.antwoord).toInt() - 1;
        return p >= 0 && p < 4 ? p : -1;
    }

    // Draws among the places that share the lowest count: {2, 1, 1, 3} leaves places 1 and 2.
    // Raising only a lowest count keeps the four even, and the draw keeps the order from being
    // predictable.
    int minstGebruikt(const std::array<int, 4>& telling)
    {
        const int minst = *std::min_element(telling.begin(), telling.end());
        std::vector<int> plaatsen;
        for (int p = 0; p < 4; ++p) {
            if (telling[p] == minst)
                plaatsen.push_back(p);
        }
        return plaatsen.at(std::uniform_int_distribution<std::size_t>(0, plaatsen.size() - 1)(gen_));
    }

private:
    const Les& les_;
    std::mt19937 gen_;
    std::vector<std::vector<bool>> lijkt_;
};

} // namespace

QString plaatjeVeld(const QString& bestand)
{
    return QStringLiteral("\\Beeld\\") + bestand;
}

QString gevraagd(Vraagsoort soort, const QString& regel)
{
    return Vraagbestand::woord(soort, Vraagbestand::splits(regel));
}

Vragen maak(const Les& les)
{
    Vragen vragen;
    if (les.woorden.size() < kMinWoorden) {
        vragen.fout = QStringLiteral("Een les heeft minstens %1 woorden nodig, met een plaatje bij elk woord; "
                                     "deze les heeft er %2.")
                          .arg(kMinWoorden)
                          .arg(les.woorden.size());
        return vragen;
    }
    Maker maker(les);
    // Tried for all words before any line is made, so a failure leaves perOefening empty. These
    // calls shuffle too and so belong to the fixed sequence of draws.
    for (int i = 0; i < les.woorden.size(); ++i) {
        if (!maker.andere(i)) {
            vragen.fout = QStringLiteral("Bij \"%1\" zijn geen drie andere woorden te vinden die er niet op lijken "
                                         "en ook niet op elkaar. Haal een paar \"lijkt op\"-vinkjes weg of voeg "
                                         "woorden toe.")
                              .arg(les.woorden.at(i).woord);
            return vragen;
        }
    }
    // One draw for all files, in the table's order: the same lesson and seed
    // give the same lines at every save.
    for (const Oefeningen::Oefening& rij : Oefeningen::alle())
        vragen.perOefening.insert(rij.nummer, maker.bestand(rij));
    return vragen;
}

} // namespace Vragenmaker
