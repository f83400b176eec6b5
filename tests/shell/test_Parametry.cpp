// The window's fields of every planner group and of the test bench against the group's parameter
// description: the field shows the default, and its row carries the caption.
#include "OknoVAdresari.h"
#include "PoleParametru.h"
#include "Zalozky.h"
#include "main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

class ParametryOknaTest : public TOknoVAdresari<> {
protected:
    ParametryOknaTest() : TOknoVAdresari("travik_parametry_") {}
};

// A label of the field's group with the text, or the button the field goes with.
bool MaPopisek(const QLineEdit* pole, std::string_view text) {
    for (const QLabel* l : pole->parentWidget()->findChildren<QLabel*>()) {
        if (l->text().toStdString() == text) {
            return true;
        }
    }
    for (const QAbstractButton* b : pole->parentWidget()->findChildren<QAbstractButton*>()) {
        if (b->text().toStdString() == text) {
            return true;
        }
    }
    return false;
}

// What a field of p shows at first. Not inlined: GCC takes the default, made by the description's
// function, for uninitialised where the value's kind is chosen.
template <class S>
[[gnu::noinline]] std::string VychoziText(const TParametr<S>& p, const S& vychozi) {
    return p.prazdne ? "" : p.Text(vychozi);
}

template <class S, class W, std::size_t N>
void OverPole(const TPopisParametru<S>& popis, const W& vlastnik,
              const std::array<QLineEdit * W::*, N>& pole) {
    const S vychozi = popis.Vychozi();
    std::size_t i = 0;
    for (const TParametr<S>& p : popis.pole) {
        if (!p.Pole()) {
            continue;
        }
        SCOPED_TRACE(std::string(p.volba));
        ASSERT_LT(i, N);
        const QLineEdit* e = vlastnik.*pole[i++];
        ASSERT_NE(e, nullptr);
        // A field that starts empty draws its value when its command runs.
        EXPECT_EQ(e->text().toStdString(), VychoziText(p, vychozi));
        EXPECT_TRUE(MaPopisek(e, p.popisek)) << p.popisek;
    }
    EXPECT_EQ(i, N);
}

// A choice's radio buttons carry its letters' captions, the default's checked.
template <class S, class W, std::size_t N>
void OverPrepinace(const TPopisParametru<S>& popis, char S::*clen, const W& okno,
                   const std::array<QRadioButton * W::*, N>& prepinace) {
    const TParametr<S>& p = *popis.Parametr(clen);
    ASSERT_EQ(p.popiskyHodnot.size(), N);
    ASSERT_EQ(p.hodnoty.size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(p.popiskyHodnot[i]);
        EXPECT_EQ((okno.*prepinace[i])->text().toStdString(), p.popiskyHodnot[i]);
        EXPECT_EQ((okno.*prepinace[i])->isChecked(), popis.Vychozi().*clen == p.hodnoty[i]);
    }
}

TEST_F(ParametryOknaTest, PoleKazdeSkupinyZPopisu) {
    OverPole(PopisParametruGV(), *okno->panelGV, TPanelGV::pole);
    OverPole(PopisParametruGA(), okno->panelGA->poleGA, TPoleGA::poradi);
    OverPole(PopisParametruGATransformace(), okno->panelTrans->poleGATrans, TPoleGA::poradi);
    OverPole(PopisParametruRRT(), *okno->panelRRT, TPanelRRT::pole);
    OverPole(PopisParametruVzorkovani(), *okno->panelVzorkovani, TPanelVzorkovani::pole);
    OverPole(PopisParametruTransformace(), *okno->panelTrans, TPanelTrans::pole);
    OverPole(PopisParametruGrafu(), *okno->panelPripGraf, TPanelPripGraf::pole);
    OverPole(PopisZapominani(), *okno->panelPripGraf, TPanelPripGraf::poleZapominani);
    OverPole(PopisVzdalenostiGA(), *okno->panelGA, TPanelGA::poleVzdalenosti);
    OverPole(PopisVzdalenostiTransformace(), *okno->panelTrans, TPanelTrans::poleVzdalenosti);
    OverPole(PopisParametruTestu(), *okno->panelTestu, TPanelTestu::pole);
}

// Each robot kind's dimensions have a field per entry of its description, showing the default
// with the caption beside it.
TEST_F(ParametryOknaTest, PoleRozmeruZPopisu) {
    static const TRozmeryRobota vychozi;
    std::size_t druhu = 0;
    for (const TDruhRobota& druh : DruhyRobotu()) {
        SRozmery(druh, vychozi, [&](const auto& popis, const auto& cast) {
            SCOPED_TRACE(std::string(druh.jmeno));
            ++druhu;
            const std::vector<QLineEdit*>& pole = okno->poleRozmeru.at(druh.kod);
            ASSERT_EQ(pole.size(), popis.pole.size());
            for (std::size_t i = 0; i < pole.size(); ++i) {
                EXPECT_EQ(pole[i]->text().toStdString(), popis.pole[i].Text(cast));
                EXPECT_TRUE(MaPopisek(pole[i], popis.pole[i].popisek)) << popis.pole[i].popisek;
            }
        });
    }
    EXPECT_EQ(okno->poleRozmeru.size(), druhu);
}

// The test bench's fields read back their defaults; the seed's empty field leaves the value.
TEST_F(ParametryOknaTest, PoleTestuCtouVychoziHodnoty) {
    const TParametryTestu vychozi = PopisParametruTestu().Vychozi();
    TParametryTestu t{};
    t.seminko = 77;
    CtiPoleParametru(PopisParametruTestu(), *okno->panelTestu, TPanelTestu::pole, t);
    EXPECT_EQ(t.pocetKonfiguraci, vychozi.pocetKonfiguraci);
    EXPECT_EQ(t.pocetPrekazek, vychozi.pocetPrekazek);
    EXPECT_EQ(t.seminko, 77);
    okno->panelTestu->EditSeminko->setText("5");
    CtiPoleParametru(PopisParametruTestu(), *okno->panelTestu, TPanelTestu::pole, t);
    EXPECT_EQ(t.seminko, 5);
}

// The switches start as the descriptions' defaults.
TEST_F(ParametryOknaTest, PrepinaceZPopisu) {
    const TParametryGV gv = PopisParametruGV().Vychozi();
    EXPECT_EQ(okno->panelGV->RadioButton5->isChecked(), gv.dijkstra);
    const TParametryVzorkovani v = PopisParametruVzorkovani().Vychozi();
    EXPECT_EQ(okno->panelVzorkovani->CheckBox5->isChecked(), v.zavisleAkce);
    EXPECT_EQ(okno->panelVzorkovani->CheckBox6->isChecked(), v.viceVlaken);
    EXPECT_EQ(okno->panelVzorkovani->RadioButton3->isChecked(), v.razeni == 'A');
    EXPECT_EQ(okno->panelRRT->RadioButton14->isChecked(),
              PopisParametruRRT().Vychozi().varianta == 'B');
    EXPECT_EQ(okno->panelTrans->CheckBox1->isChecked(),
              PopisParametruTransformace().Vychozi().viceVlaken);
    OverPrepinace(PopisParametruRRT(), &TParametryRRT::varianta, *okno->panelRRT,
                  TPanelRRT::prepinace);
    OverPrepinace(PopisParametruVzorkovani(), &TParametryVzorkovani::razeni, *okno->panelVzorkovani,
                  TPanelVzorkovani::prepinace);
}

// The time limits the window starts with are the planner kinds'.
TEST_F(ParametryOknaTest, LimityZDruhuPlanovacu) {
    EXPECT_EQ(okno->panelGA->casovyLimitGA, TextLimitu("ga"));
    EXPECT_EQ(okno->panelRRT->casovyLimitRRT, TextLimitu("rrt"));
    EXPECT_EQ(okno->panelVzorkovani->casovyLimitA, TextLimitu("sampling"));
    EXPECT_DOUBLE_EQ(CasovyLimit(*DruhPlanovace("ga")).count(), 15.0);
}

// Every field of the tabs belongs to a group's description, so a field added without one fails
// here.
TEST_F(ParametryOknaTest, KazdePoleZalozekMaPopis) {
    std::set<const QLineEdit*> popsana;
    const auto pridej = [&popsana](const auto& vlastnik, const auto& pole) {
        for (const auto clen : pole) {
            popsana.insert(vlastnik.*clen);
        }
    };
    pridej(*okno->panelGV, TPanelGV::pole);
    pridej(okno->panelGA->poleGA, TPoleGA::poradi);
    pridej(okno->panelTrans->poleGATrans, TPoleGA::poradi);
    pridej(*okno->panelRRT, TPanelRRT::pole);
    pridej(*okno->panelVzorkovani, TPanelVzorkovani::pole);
    pridej(*okno->panelTrans, TPanelTrans::pole);
    pridej(*okno->panelPripGraf, TPanelPripGraf::pole);
    pridej(*okno->panelPripGraf, TPanelPripGraf::poleZapominani);
    pridej(*okno->panelGA, TPanelGA::poleVzdalenosti);
    pridej(*okno->panelTrans, TPanelTrans::poleVzdalenosti);
    pridej(*okno->panelTestu, TPanelTestu::pole);
    for (const auto& [typ, rozmery] : okno->poleRozmeru) {
        popsana.insert(rozmery.begin(), rozmery.end());
    }
    // The modules' rows: their entries' fields and the time limit of the query.
    for (const auto& panel : okno->paneluModulu) {
        for (const TRadekModulu& radek : panel->radky) {
            for (const auto& skupina : radek.pole) {
                for (const QWidget* w : skupina) {
                    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
                        popsana.insert(e);
                    }
                }
            }
            popsana.insert(radek.limit);
        }
    }
    const QList<QLineEdit*> pole = okno->PageControl1->findChildren<QLineEdit*>();
    ASSERT_GT(pole.size(), 40);
    for (const QLineEdit* e : pole) {
        EXPECT_EQ(popsana.count(e), 1U)
            << "a field without a description, beside \""
            << e->parentWidget()->findChild<QLabel*>()->text().toStdString() << "\"";
    }
}

} // namespace
