// The window's fields of every planner group against the group's parameter description: the
// field shows the default, and its row carries the caption.
#include "OknoVAdresari.h"
#include "Zalozky.h"
#include "main.h"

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

// A label of the field's group with the text.
bool MaPopisek(const QLineEdit* pole, std::string_view text) {
    for (const QLabel* l : pole->parentWidget()->findChildren<QLabel*>()) {
        if (l->text().toStdString() == text) {
            return true;
        }
    }
    return false;
}

template <class S, class W, std::size_t N>
void OverPole(const TPopisParametru<S>& popis, const W& vlastnik,
              const std::array<QLineEdit * W::*, N>& pole) {
    const S vychozi = popis.Vychozi();
    std::size_t i = 0;
    for (const TParametr<S>& p : popis.pole) {
        if (!p.Cislo()) {
            continue;
        }
        SCOPED_TRACE(std::string(p.volba));
        ASSERT_LT(i, N);
        const QLineEdit* e = vlastnik.*pole[i++];
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text().toStdString(), p.Text(vychozi));
        EXPECT_TRUE(MaPopisek(e, p.popisek)) << p.popisek;
    }
    EXPECT_EQ(i, N);
}

TEST_F(ParametryOknaTest, PoleKazdeSkupinyZPopisu) {
    OverPole(PopisParametruGV(), *okno, TForm1::poleGV);
    OverPole(PopisParametruGA(), okno->poleGA, TPoleGA::poradi);
    OverPole(PopisParametruGATransformace(), okno->poleGATrans, TPoleGA::poradi);
    OverPole(PopisParametruRRT(), *okno, TForm1::poleRRT);
    OverPole(PopisParametruVzorkovani(), *okno, TForm1::poleVzorkovani);
    OverPole(PopisParametruTransformace(), *okno, TForm1::poleTrans);
    OverPole(PopisParametruGrafu(), *okno, TForm1::poleGrafu);
    OverPole(PopisZapominani(), *okno, TForm1::poleZapominani);
}

// The switches start as the descriptions' defaults.
TEST_F(ParametryOknaTest, PrepinaceZPopisu) {
    const TParametryGV gv = PopisParametruGV().Vychozi();
    EXPECT_EQ(okno->RadioButton5->isChecked(), gv.dijkstra);
    const TParametryVzorkovani v = PopisParametruVzorkovani().Vychozi();
    EXPECT_EQ(okno->CheckBox5->isChecked(), v.zavisleAkce);
    EXPECT_EQ(okno->CheckBox6->isChecked(), v.viceVlaken);
    EXPECT_EQ(okno->RadioButton3->isChecked(), v.razeni == 'A');
    EXPECT_EQ(okno->RadioButton14->isChecked(), PopisParametruRRT().Vychozi().varianta == 'B');
    EXPECT_EQ(okno->CheckBox1->isChecked(), PopisParametruTransformace().Vychozi().viceVlaken);
}

// The time limits the window starts with are the planner kinds'.
TEST_F(ParametryOknaTest, LimityZDruhuPlanovacu) {
    EXPECT_EQ(okno->casovyLimitGA, TextLimitu("ga"));
    EXPECT_EQ(okno->casovyLimitRRT, TextLimitu("rrt"));
    EXPECT_EQ(okno->casovyLimitA, TextLimitu("sampling"));
    EXPECT_DOUBLE_EQ(CasovyLimit(*DruhPlanovace("ga")), 15.0 / 86400);
}

// Every field of the tabs belongs to a planner group's description, so a field added without one
// fails here. The exceptions are the obstacles' enlargement of the GA and of the transformation
// and the test bench's own fields (count, obstacles, seed).
TEST_F(ParametryOknaTest, KazdePoleZalozekMaPopis) {
    std::set<const QLineEdit*> popsana;
    const auto pridej = [&popsana](const auto& vlastnik, const auto& pole) {
        for (const auto clen : pole) {
            popsana.insert(vlastnik.*clen);
        }
    };
    pridej(*okno, TForm1::poleGV);
    pridej(okno->poleGA, TPoleGA::poradi);
    pridej(okno->poleGATrans, TPoleGA::poradi);
    pridej(*okno, TForm1::poleRRT);
    pridej(*okno, TForm1::poleVzorkovani);
    pridej(*okno, TForm1::poleTrans);
    pridej(*okno, TForm1::poleGrafu);
    pridej(*okno, TForm1::poleZapominani);
    const std::set<const QLineEdit*> mimo{okno->Edit10, okno->Edit57, okno->Edit26,
                                          okno->EditPocetPrekazek, okno->EditSeminko};
    const QList<QLineEdit*> pole = okno->PageControl1->findChildren<QLineEdit*>();
    ASSERT_GT(pole.size(), 40);
    for (const QLineEdit* e : pole) {
        EXPECT_TRUE(popsana.count(e) == 1 || mimo.count(e) == 1)
            << "a field without a description, beside \""
            << e->parentWidget()->findChild<QLabel*>()->text().toStdString() << "\"";
    }
}

} // namespace
