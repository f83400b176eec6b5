#pragma once

#include "Canvas.h"
#include "Random.h"
#include "uClasses.h"
#include "uRozmeryRobota.h"
#include "uScene.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Configurations of the three models. Headings are radians; the reference point is the midpoint
// of the driven axle.
class TKonfiguraceAuto : public TKonfigurace {
public:
    TKonfiguraceAuto() = default;
    TKonfiguraceAuto(double x0, double y0, double natoceni0)
        : TKonfigurace(x0, y0), natoceni(natoceni0) {}
    double natoceni = 0;
};

class TKonfiguraceDiff : public TKonfigurace {
public:
    TKonfiguraceDiff() = default;
    TKonfiguraceDiff(double x0, double y0, double natoceni0)
        : TKonfigurace(x0, y0), natoceni(natoceni0) {}
    double natoceni = 0;
};

class TKonfiguraceTahac : public TKonfigurace {
public:
    TKonfiguraceTahac() = default;
    TKonfiguraceTahac(double x0, double y0, double natoceni0, double privesu1, double privesu2)
        : TKonfigurace(x0, y0), natoceni(natoceni0), natoceniPrivesu1(privesu1),
          natoceniPrivesu2(privesu2) {}
    double natoceni = 0;         // tractor
    double natoceniPrivesu1 = 0; // trailer 1
    double natoceniPrivesu2 = 0; // trailer 2
};

// An action and at most two neighbouring actions, in a fixed array: what SousedniAkce lists,
// without allocating.
class TSousedniAkce {
public:
    void Pridej(const TAkce* a) { akce_[static_cast<std::size_t>(pocet_++)] = a; }
    int Pocet() const { return pocet_; }
    const TAkce* const* begin() const { return akce_.data(); }
    const TAkce* const* end() const { return akce_.data() + pocet_; }

private:
    std::array<const TAkce*, 3> akce_{};
    int pocet_ = 0;
};

// A body rectangle: corners in drawing order, rear side first.
using TObdelnik = std::array<TBod, 4>;

// The robot's outline at one configuration, as Kolize tests it: the body rectangles and the
// segments that join them (the tractor's drawbars).
struct TObrys {
    std::array<TObdelnik, 3> telesa{};
    int pocetTeles = 0;
    std::array<std::array<TBod, 2>, 2> oje{};
    int pocetOji = 0;
};

// How many time units a planner may hold one action.
inline constexpr TCelyRozsah rozsahDobyAkce{1, 1000};

// The robot as every planner sees it. A model owns its actions; it is immutable after
// construction, so the operations that only read it may run on several threads at once.
// Configurations passed in must be of the model's own class; they are never modified, and every
// configuration returned is new and owned by the caller.
class TModel {
    std::vector<TAkce> zasoba_; // storage of all actions; never resized, so addresses are stable
    std::vector<std::array<int, 2>> dvojice_;

public:
    virtual ~TModel() = default;
    TModel(const TModel&) = delete;
    TModel& operator=(const TModel&) = delete;

    const TSeznamAkci akce;     // the action set, in the model's fixed order
    const TSeznamAkci akceZpet; // entry i is action i run backwards

    virtual void Vykresli(TCanvas& obraz, const TKonfigurace& k, TColor barva,
                          double meritko) const = 0;
    // True when an edge of the body (or a drawbar, or a jack-knife angle) is not admissible.
    virtual bool Kolize(const TScene& scena, const TKonfigurace& k) const = 0;
    // Asks for the heading(s) of a robot at (x, y); null when the user cancels.
    virtual std::unique_ptr<TKonfigurace> ZadejKonfiguraci(const std::string& titulek, double x,
                                                           double y) const = 0;
    // Integrates a for doba time units. With kolize true on entry every step is tested against
    // scena and kolize tells whether any collided; otherwise nothing is tested.
    std::unique_ptr<TKonfigurace> ProvedAkci(const TAkce& a, const TKonfigurace& k,
                                             const TScene* scena, bool& kolize, int doba) const;
    // ProvedAkci writing its end configuration into vysledek, a configuration of the model's class
    // owned by the caller (k itself allowed); allocates nothing. The same values bit for bit.
    virtual void ProvedAkciDo(const TAkce& a, const TKonfigurace& k, const TScene* scena,
                              bool& kolize, int doba, TKonfigurace& vysledek) const = 0;
    // The indices of akce in pairs {i, j}, i < j, of actions whose steps turn the heading alike,
    // and alone as {i, −1}; every index once, in increasing order of the first.
    const std::vector<std::array<int, 2>>& DvojiceAkci() const { return dvojice_; }
    // ProvedAkciDo with the collision test for akce[d[0]] into va, ka and, unless d[1] is −1, for
    // akce[d[1]] into vb, kb, d an entry of DvojiceAkci: the same values bit for bit, the two
    // integrated side by side where the model can share their work.
    virtual void ProvedDvojiciDo(std::array<int, 2> d, const TKonfigurace& k, const TScene& scena,
                                 int doba, TKonfigurace& va, bool& ka, TKonfigurace& vb,
                                 bool& kb) const;
    // The random configurations draw from g, the run's generator.
    virtual std::unique_ptr<TKonfigurace> NahodnaKonfigurace(const TScene& scena,
                                                             TGenerator& g) const = 0;
    virtual std::unique_ptr<TKonfigurace> NahodnaKonfiguraceVOkoli(const TScene& scena,
                                                                   const TKonfigurace& stred,
                                                                   double r,
                                                                   TGenerator& g) const = 0;
    // NahodnaKonfigurace written into vysledek (of the model's class, owned by the caller), drawn
    // again while Vzdalenost(vysledek, cil) > polomer, at most opakovani more times; the last one
    // drawn stays whatever its distance. The same draws as that loop, allocating nothing.
    virtual void NahodnaKonfiguraceBlizko(const TScene& scena, const TKonfigurace& cil,
                                          double polomer, int opakovani, TKonfigurace& vysledek,
                                          TGenerator& g) const = 0;
    // Never below the square root of dx² + dy² + (VahaNatoceni() · the RozdilUhlu of the two
    // NatoceniKonfigurace)², up to the rounding of such a sum: the RRT's index of nodes relies on
    // it.
    virtual double Vzdalenost(const TKonfigurace& k1, const TKonfigurace& k2) const = 0;
    virtual double VahaNatoceni() const = 0;
    // a and its neighbours in seznam (akce or akceZpet); empty when a is not in seznam.
    TSeznamAkci SousedniAkce(const TSeznamAkci& seznam, const TAkce* a) const;
    // The same list in a fixed array, without allocating.
    virtual TSousedniAkce SousedniAkceDo(const TSeznamAkci& seznam, const TAkce* a) const = 0;
    virtual int VzdalenostAkci(const TAkce* a, const TAkce* b) const = 0;
    // Distance the reference point travels in one time unit.
    virtual double DelkaAkce(const TAkce& a) const = 0;
    virtual bool ShodaKonfiguraci(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost,
                                  double uhel, bool presne) const = 0;
    // Configurations near the ends of the segment p1–p2 (or its midpoint when it is short),
    // headed along it. A zero-length segment shows a message and yields none.
    virtual void NovaKonfiguraceUsecka(const TKonfigurace& p1, const TKonfigurace& p2, double d,
                                       std::unique_ptr<TKonfigurace>& prvni,
                                       std::unique_ptr<TKonfigurace>& druha) const = 0;
    virtual std::unique_ptr<TKonfigurace> KopieKonfigurace(const TKonfigurace& k) const = 0;
    virtual double NatoceniKonfigurace(const TKonfigurace& k) const = 0;
    virtual TObrys Obrys(const TKonfigurace& k) const = 0;

protected:
    // The forward list and, index-parallel, the reversed list. Every action stands alone in
    // DvojiceAkci until Sparuj pairs them.
    TModel(const std::vector<TAkce>& hodnotyAkci, const std::vector<TAkce>& hodnotyZpet);
    // Pairs every action of akce with the first later one left whose key is equal bit for bit.
    void Sparuj(const std::vector<double>& klice);
};

// A model whose body is one rectangle and whose configuration is a position and one heading: the
// car and the differential drive. They differ in their actions, their step and their rules for
// neighbouring actions.
template <class K> class TModelJednohoTelesa : public TModel {
public:
    const double zadniPresah; // rear edge to the reference point
    const double delka;       // body length
    const double sirka;       // body width

    void Vykresli(TCanvas& obraz, const TKonfigurace& k, TColor barva,
                  double meritko) const override;
    bool Kolize(const TScene& scena, const TKonfigurace& k) const override;
    std::unique_ptr<TKonfigurace> ZadejKonfiguraci(const std::string& titulek, double x,
                                                   double y) const override;
    void ProvedAkciDo(const TAkce& a, const TKonfigurace& k, const TScene* scena, bool& kolize,
                      int doba, TKonfigurace& vysledek) const override;
    // A pair's actions share the heading at every step, and with it its cosine and sine.
    void ProvedDvojiciDo(std::array<int, 2> d, const TKonfigurace& k, const TScene& scena, int doba,
                         TKonfigurace& va, bool& ka, TKonfigurace& vb, bool& kb) const override;
    std::unique_ptr<TKonfigurace> NahodnaKonfigurace(const TScene& scena,
                                                     TGenerator& g) const override;
    std::unique_ptr<TKonfigurace> NahodnaKonfiguraceVOkoli(const TScene& scena,
                                                           const TKonfigurace& stred, double r,
                                                           TGenerator& g) const override;
    void NahodnaKonfiguraceBlizko(const TScene& scena, const TKonfigurace& cil, double polomer,
                                  int opakovani, TKonfigurace& vysledek,
                                  TGenerator& g) const override;
    double Vzdalenost(const TKonfigurace& k1, const TKonfigurace& k2) const override;
    double VahaNatoceni() const override { return vahaUhlu_; }
    bool ShodaKonfiguraci(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost,
                          double uhel, bool presne) const override;
    void NovaKonfiguraceUsecka(const TKonfigurace& p1, const TKonfigurace& p2, double d,
                               std::unique_ptr<TKonfigurace>& prvni,
                               std::unique_ptr<TKonfigurace>& druha) const override;
    std::unique_ptr<TKonfigurace> KopieKonfigurace(const TKonfigurace& k) const override;
    double NatoceniKonfigurace(const TKonfigurace& k) const override;
    TObrys Obrys(const TKonfigurace& k) const override;

protected:
    struct TRozmery {
        double zadniPresah;
        double delka;
        double sirka;
        double vahaUhlu; // angle weight w of Vzdalenost
    };
    TModelJednohoTelesa(const std::vector<TAkce>& hodnotyAkci,
                        const std::vector<TAkce>& hodnotyZpet, TRozmery rozmery,
                        const char* jmenoTridy);

    // The heading change of one step of a, the same in every step of an action.
    virtual double ZmenaNatoceni(const TAkce& a, double dt) const = 0;
    // One Euler step of length dt from the values before it; cosTheta and sinTheta are the cosine
    // and sine of w.natoceni, zmena what ZmenaNatoceni gives for a.
    virtual void Krok(K& w, const TAkce& a, double dt, double cosTheta, double sinTheta,
                      double zmena) const = 0;
    // How far one step of a moves x and y at most, each.
    virtual double PosunKroku(const TAkce& a, double dt) const = 0;
    // Pairs the actions whose heading change is the same; called by the constructors of the
    // derived models, once ZmenaNatoceni is theirs.
    void SparujPodleZmeny();

private:
    // Whether every body that the integration of akce for doba time units from k reaches lies in a
    // part of the scene without obstacle edges, away from the border: none of them can collide.
    bool VolnyDosah(const TScene& scena, const K& k, std::span<const TAkce* const> akce,
                    int doba) const;
    bool KolizeTela(const TScene& scena, const K& k) const;
    bool KolizeTela(const TScene& scena, const K& k, double cosTheta, double sinTheta) const;
    // The integration loop of ProvedAkciDo for one action or two that turn alike, from k into w,
    // kolize in and out per action as in ProvedAkciDo.
    void Integruj(std::span<const TAkce* const> akce, const K& k, const TScene* scena,
                  std::span<bool> kolize, std::span<K> w, int doba) const;

    double dosahTela_; // DosahObdelniku of the body
    double vahaUhlu_;
    const char* jmenoTridy_;
};

// The car: front-wheel steering, forwards or backwards at unit speed, 21 steering angles.
class TAuto final : public TModelJednohoTelesa<TKonfiguraceAuto> {
public:
    explicit TAuto(const TRozmeryAuta& rozmery = {});

    const double rozvor; // wheelbase; also the angle weight

    TSousedniAkce SousedniAkceDo(const TSeznamAkci& seznam, const TAkce* a) const override;
    int VzdalenostAkci(const TAkce* a, const TAkce* b) const override;
    double DelkaAkce(const TAkce& a) const override;

protected:
    double ZmenaNatoceni(const TAkce& a, double dt) const override;
    void Krok(TKonfiguraceAuto& w, const TAkce& a, double dt, double cosTheta, double sinTheta,
              double zmena) const override;
    double PosunKroku(const TAkce& a, double dt) const override;
};

// The differential drive: one axle with two driven wheels, a long body centred on it.
class TDiff final : public TModelJednohoTelesa<TKonfiguraceDiff> {
public:
    explicit TDiff(const TRozmeryDiff& rozmery = {});

    const double rozchod;         // distance of the wheels; also the angle weight
    const double polomerKola = 1; // wheel speed times this is the wheel's ground speed

    TSousedniAkce SousedniAkceDo(const TSeznamAkci& seznam, const TAkce* a) const override;
    int VzdalenostAkci(const TAkce* a, const TAkce* b) const override;
    double DelkaAkce(const TAkce& a) const override;

protected:
    double ZmenaNatoceni(const TAkce& a, double dt) const override;
    void Krok(TKonfiguraceDiff& w, const TAkce& a, double dt, double cosTheta, double sinTheta,
              double zmena) const override;
    double PosunKroku(const TAkce& a, double dt) const override;
};

// The tractor with two trailers, each hitched on the axle of the vehicle in front. Forward only.
class TTahac final : public TModel {
public:
    explicit TTahac(const TRozmeryTahace& rozmery = {});

    const double rozvor;
    const double delkaOje1;
    const double delkaOje2;
    const double zadniPresah;
    const double delka;
    const double sirka;
    const double zadniPresahPrivesu;
    const double delkaPrivesu;
    const double sirkaPrivesu;

    void Vykresli(TCanvas& obraz, const TKonfigurace& k, TColor barva,
                  double meritko) const override;
    bool Kolize(const TScene& scena, const TKonfigurace& k) const override;
    std::unique_ptr<TKonfigurace> ZadejKonfiguraci(const std::string& titulek, double x,
                                                   double y) const override;
    void ProvedAkciDo(const TAkce& a, const TKonfigurace& k, const TScene* scena, bool& kolize,
                      int doba, TKonfigurace& vysledek) const override;
    std::unique_ptr<TKonfigurace> NahodnaKonfigurace(const TScene& scena,
                                                     TGenerator& g) const override;
    std::unique_ptr<TKonfigurace> NahodnaKonfiguraceVOkoli(const TScene& scena,
                                                           const TKonfigurace& stred, double r,
                                                           TGenerator& g) const override;
    void NahodnaKonfiguraceBlizko(const TScene& scena, const TKonfigurace& cil, double polomer,
                                  int opakovani, TKonfigurace& vysledek,
                                  TGenerator& g) const override;
    double Vzdalenost(const TKonfigurace& k1, const TKonfigurace& k2) const override;
    // The tractor's heading alone, the trailers' left out.
    double VahaNatoceni() const override { return rozvor; }
    TSousedniAkce SousedniAkceDo(const TSeznamAkci& seznam, const TAkce* a) const override;
    int VzdalenostAkci(const TAkce* a, const TAkce* b) const override;
    double DelkaAkce(const TAkce& a) const override;
    bool ShodaKonfiguraci(const TKonfigurace& k1, const TKonfigurace& k2, double vzdalenost,
                          double uhel, bool presne) const override;
    void NovaKonfiguraceUsecka(const TKonfigurace& p1, const TKonfigurace& p2, double d,
                               std::unique_ptr<TKonfigurace>& prvni,
                               std::unique_ptr<TKonfigurace>& druha) const override;
    std::unique_ptr<TKonfigurace> KopieKonfigurace(const TKonfigurace& k) const override;
    double NatoceniKonfigurace(const TKonfigurace& k) const override;
    TObrys Obrys(const TKonfigurace& k) const override;

private:
    bool KolizeTahace(const TScene& scena, const TKonfiguraceTahac& k) const;
    // How far a point of the robot lies from the reference point at most, whatever the headings.
    double DosahTahace() const;
    // Whether every robot that doba time units of a can reach from k lies where no outline can
    // collide: then only the jack-knife limits can make a step inadmissible.
    bool VolnyDosah(const TScene& scena, const TKonfiguraceTahac& k, const TAkce& a,
                    int doba) const;
    // The three headings drawn until the plain differences θ − θ1 and θ1 − θ2 are below the
    // jack-knife limit in size (the collision test wraps them; sampling does not).
    TKonfiguraceTahac NahodnaNatoceni(TBod pozice, TGenerator& g) const;

    double dosah_;       // DosahTahace
    double dosahTahace_; // of the tractor's rectangle from the reference point
    // Of a trailer's rectangle and the drawbar that pulls it from the trailer's axle: the
    // drawbar ends at the trailer's front and at the axle of the vehicle in front.
    double dosahPrivesu1_;
    double dosahPrivesu2_;
};

// Replays the path's actions from its start and draws every configuration reached, blue and
// silver by turns per segment. A path without a start draws nothing.
void VykresliKonfigurace(const TCesta& cesta, TCanvas& obraz, const TModel& model, double meritko);
