/*
 * Turns a polyline found by the genetic algorithm into a path of robot actions and supplies the
 * parameter descriptions for doing so. HledejCestu runs the stages in a fixed order: polyline,
 * halving of long edges, subgoals k1 and k2 on each segment, then the drive from subgoal to
 * subgoal. The drive collects actions in a local list, backs up a few of them when a local search
 * fails, and hands them to the segments only once the goal is reached. The parameters are a fixed
 * copy, while scene, model, observer and generator are shared with the caller.
 */
#include "uTrans.h"

#include "Clock.h"
#include "Convert.h"
#include "RunControl.h"
#include "UserInterface.h"
#include "uAstar.h"
#include "uFce.h"

#include <cmath>
#include <vector>

namespace {

// The genetic algorithm's time and each local search's time.
constexpr TSekundy limitGA{15};
constexpr TSekundy limitUseku{20};
// Failed attempts in a row after which the drive gives up (the seventh one ends it).
constexpr int nejvicNavratu = 5;

} // namespace

// The order of the tests matters: null first, then no segments, and only then is segment 0 read.
// TransformujCestu also uses this to judge each local search, whose actions all sit in that first
// segment.
bool JeProjizdna(const TCesta* cesta) {
    return cesta != nullptr && !cesta->segmenty.empty() && !cesta->segmenty[0]->akce.empty();
}

// Fields not assigned here keep the defaults of TParametryGA. The three weights add up to 1, with
// the angles counting for 0.6 of it.
TParametryGA VychoziParametryGATransformace() {
    TParametryGA p;
    p.pstKrizeni = 0.75;
    p.pstVelkeMutace = 0.58;
    p.pstMaleMutace = 0.37;
    p.pstOpravy = 0.27;
    p.pstVymeny = 0.4;
    p.pstVyhlazeni = 0.26;
    p.pstZkraceni = 0.79;
    p.pstOdstraneni = 0.76;
    p.pstVylepseni = 0.76;
    p.pocetChromozomu = 50;
    p.pocetParu = 1;
    p.minGenu = 1;
    p.maxGenu = 5;
    p.vahaDelky = 0.2;
    p.vahaPoctuGenu = 0.2;
    p.vahaUhlu = 0.6;
    return p;
}

namespace {

using TParametrTrans = TParametr<TParametryTrans>;

// Each row ties its texts and range to a field through a member pointer. minUhelCile has no row
// because ParametryTransformace fills it from minUhelStartu.
constexpr TParametrTrans parametryTrans[] = {
    {"start-angle", "start_angle",
     "Min. úhel hrany vůči imag. hranám:", "nejmenší úhel hrany k natočení startu a cíle", "rad",
     &TParametryTrans::minUhelStartu, rozsahUhluTransformace},
    {"edge-angle", "edge_angle", "Min. úhel mezi hranami:", "nejmenší úhel mezi hranami", "rad",
     &TParametryTrans::minUhelHran, rozsahUhluTransformace},
    {"min-edge", "min_edge", "Min. délka hrany:", "nejkratší hrana", "",
     &TParametryTrans::minDelkaHrany, rozsahMinDelkyHrany},
    {"max-edge", "max_edge", "Max. délka hrany:", "delší hrany se půlí", "",
     &TParametryTrans::maxDelkaHrany, rozsahMaxDelkyHrany},
    {"subgoal", "subgoal", "Vzdálenost podcíle od vrcholu:", "vzdálenost podcíle od vrcholu", "",
     &TParametryTrans::vzdalenostPodcile, rozsahVzdalenostiPodcile},
    {"one-thread",
     "two_threads",
     "Vícevláknová implementace",
     "místní hledání v jednom vlákně",
     "",
     &TParametryTrans::viceVlaken,
     {},
     {},
     false,
     true},
};

// Only the GA's parameters are replaced; the other defaults come from the member initialisers of
// TParametryTrans.
TParametryTrans VychoziTransformace() {
    TParametryTrans p;
    p.parametryGA = VychoziParametryGATransformace();
    return p;
}

} // namespace

// Works on a copy of the shared GA rows, so the captions changed here do not show up in
// PopisParametruGA. Both objects are static and built on the first call, which keeps the returned
// reference valid afterwards.
const TPopisParametru<TParametryGA>& PopisParametruGATransformace() {
    static const std::vector<TParametr<TParametryGA>> pole = [] {
        std::vector<TParametr<TParametryGA>> v(PopisParametruGA().pole.begin(),
                                               PopisParametruGA().pole.end());
        for (TParametr<TParametryGA>& p : v) {
            // Rows are recognised by the field they point to, not by position, so reordering the
            // shared table does no harm.
            if (p.clen == TClenParametru<TParametryGA>(&TParametryGA::pstZkraceni)) {
                p.popisek = "Pst. úhlů s. a c.:";
            } else if (p.clen == TClenParametru<TParametryGA>(&TParametryGA::pstVylepseni)) {
                p.popisek = "Pst. viditelnosti:";
            }
        }
        return v;
    }();
    static const TPopisParametru<TParametryGA> popis{pole, VychoziParametryGATransformace};
    return popis;
}

const TPopisParametru<TParametryTrans>& PopisParametruTransformace() {
    static const TPopisParametru<TParametryTrans> popis{parametryTrans, VychoziTransformace};
    return popis;
}

const TPopisParametru<TVzdalenostOdPrekazek>& PopisVzdalenostiTransformace() {
    static const TPopisParametru<TVzdalenostOdPrekazek> popis{
        parametryVzdalenosti, [] { return TVzdalenostOdPrekazek{20}; }};
    return popis;
}

Ttrans::Ttrans(const TParametryTrans& parametry0, TGenerator& generator0)
    : parametry(parametry0), generator(generator0) {}

// pole is taken by value, so the caller's fields stay as they were. A goal angle already in pole
// is overwritten: with minUhelStartu 2.5 both angles become 2.5, whatever minUhelCile held.
TParametryTrans ParametryTransformace(TParametryTrans pole, TScene& scena, const TModel* model,
                                      TPozorovatelBehu* pozorovatel) {
    pole.minUhelCile = pole.minUhelStartu;
    pole.scena = &scena;
    pole.model = model;
    pole.pozorovatel = pozorovatel;
    return pole;
}

// The run as a whole has no time limit; only the GA and each single local search have one. The
// result of the drive is not returned separately, so callers tell a failed drive by JeProjizdna.
std::unique_ptr<TCesta> Ttrans::HledejCestu(const TKonfigurace& start, const TKonfigurace& cil) {
    TBeh beh("Transformace", bezLimitu, nullptr);
    std::unique_ptr<TCesta> cesta = SpustGA(start, cil, limitGA);
    if (!cesta) {
        return nullptr;
    }
    // Halving must come before the subgoals are computed, since these are placed per segment and
    // new halves would have none.
    RozdelDlouheUsecky(*cesta);
    if (parametry.pozorovatel != nullptr) {
        parametry.pozorovatel->Cesta(*cesta);
        TBeh::UdalostiTed();
    }
    DopocitejKonfigurace(*cesta);
    // TransformujCestu refuses a path without a start, so the copy has to be set before the call.
    cesta->start = parametry.model->KopieKonfigurace(start);
    TransformujCestu(*cesta, cil);
    return cesta;
}

// The values are matched to the fields of TMezeTransformace by position, so their order here must
// follow that type.
TMezeTransformace Ttrans::MezeGA(const TKonfigurace& start, const TKonfigurace& cil) const {
    return {parametry.model->NatoceniKonfigurace(start),
            parametry.model->NatoceniKonfigurace(cil),
            parametry.minUhelStartu,
            parametry.minUhelCile,
            parametry.minUhelHran,
            parametry.minDelkaHrany};
}

// Only the positions go to the search itself; the headings reach it through MezeGA. The scene and
// the model are dereferenced, so neither may be null.
std::unique_ptr<TCesta> Ttrans::SpustGA(const TKonfigurace& start, const TKonfigurace& cil,
                                        TSekundy limit) {
    TMetodaGA ga(*parametry.scena, parametry.parametryGA, MezeGA(start, cil), generator);
    return ga.HledejCestu({start.x, start.y}, {cil.x, cil.y}, limit, false);
}

// The index stays put after a split, so the new first half is measured again. With a limit of 300,
// an edge of 700 becomes 350 + 350, then each half 175 + 175: four segments in the end. An edge of
// exactly 300 is kept.
bool Ttrans::RozdelDlouheUsecky(TCesta& cesta) const {
    auto& segmenty = cesta.segmenty;
    bool rozdeleno = false;
    std::size_t i = 0;
    while (i < segmenty.size()) {
        TSegment& s = *segmenty[i];
        if (DelkaUsecky({s.x1, s.y1}, {s.x2, s.y2}) <= parametry.maxDelkaHrany) {
            ++i;
            continue;
        }
        auto prvni = std::make_unique<TSegment>();
        prvni->x1 = s.x1;
        prvni->y1 = s.y1;
        prvni->x2 = s.x1 + (s.x2 - s.x1) / 2;
        prvni->y2 = s.y1 + (s.y2 - s.y1) / 2;
        s.x1 = prvni->x2;
        s.y1 = prvni->y2;
        // The vector holds pointers, so s still refers to the same segment after the insertion; it
        // is now the second half, at i + 1.
        segmenty.insert(segmenty.begin() + static_cast<std::ptrdiff_t>(i), std::move(prvni));
        rozdeleno = true;
    }
    return rozdeleno;
}

// A segment without length has no direction for its subgoals: it gets none, and the drive
// passes it by.
void Ttrans::DopocitejKonfigurace(TCesta& cesta, bool kreslit) const {
    for (const auto& s : cesta.segmenty) {
        if (s->x1 == s->x2 && s->y1 == s->y2) {
            ShowMessage("Chyba v Ttrans.DopocitejKonfigurace");
            s->k1.reset();
            s->k2.reset();
            continue;
        }
        parametry.model->NovaKonfiguraceUsecka(TKonfigurace(s->x1, s->y1),
                                               TKonfigurace(s->x2, s->y2),
                                               parametry.vzdalenostPodcile, s->k1, s->k2);
        if (kreslit && parametry.pozorovatel != nullptr) {
            Kresli(*s->k1, clBlue);
            if (s->k2) {
                Kresli(*s->k2, clBlue);
            }
            TBeh::UdalostiTed();
        }
    }
}

// The subgoals are gathered as plain pointers into the segments, so neither the segments nor their
// k1 and k2 may be replaced while the drive runs.
bool Ttrans::TransformujCestu(TCesta& cesta, const TKonfigurace& cil) {
    // Without a segment nothing could hold the actions.
    if (cesta.segmenty.empty() || !cesta.start) {
        return false;
    }
    const TModel& model = *parametry.model;
    std::vector<const TKonfigurace*> podcile;
    for (const auto& s : cesta.segmenty) {
        for (const TKonfigurace* k : {s->k1.get(), s->k2.get()}) {
            if (k != nullptr) {
                podcile.push_back(k);
            }
        }
    }
    // The goal comes last, so three edges with two subgoals each give seven targets. Its address
    // is what later marks the exact final search.
    podcile.push_back(&cil);

    TSeznamAkci akce;
    std::vector<std::unique_ptr<TKonfigurace>> konfigurace; // after each action of akce
    const TKonfigurace* k = cesta.start.get();
    std::size_t s = 0;
    int neuspechu = 0;
    TBeh beh("Podcíl", bezLimitu, [this] { return faze_; });
    const auto faze = [&](const char* hledani) {
        faze_ = IntToStr(static_cast<long long>(s) + 1) + " z " + IntToStr(std::ssize(podcile)) +
                ", " + hledani + ", neúspěšných pokusů " + IntToStr(neuspechu);
    };
    while (s < podcile.size()) {
        const TKonfigurace& t = *podcile[s];
        Kresli(*k, clGreen);
        Kresli(t, clYellow);
        if (k->x == t.x && k->y == t.y) {
            ShowMessage("Chyba v Ttrans.TransformujCestu: k1 = k2");
        }
        TBeh::UdalostiTed();
        const bool presny = &t == &cil;
        // Headings 0.2 apart get the close search first; headings 0.5 apart go straight to the
        // coarse one.
        const bool jemne =
            UhlovaVzdalenost(model.NatoceniKonfigurace(t), model.NatoceniKonfigurace(*k)) <=
            nejvetsiRozdilProJemne;
        std::unique_ptr<TCesta> usek;
        if (jemne) {
            faze("jemné hledání");
            usek = HledejUsek(*k, t, jemneHledani, presny);
        }
        // The coarse search also serves as the fallback when the close one returned null, but not
        // once the run has been stopped.
        if (!usek && !beh.Zastaveno()) {
            faze("hrubé hledání");
            usek = HledejUsek(*k, t, hrubeHledani, presny);
        }
        Kresli(t, clGray);
        if (JeProjizdna(usek.get())) {
            neuspechu = 0;
            if (parametry.pozorovatel != nullptr) {
                parametry.pozorovatel->Jizda(model, *usek);
            }
            TBeh::UdalostiTed();
            // Replays the actions one time unit each to learn where the robot really ends. The
            // next search starts there and not at the subgoal, because a local search may end up
            // to vzdalenostCileUseku away from it.
            for (const TAkce* a : usek->segmenty[0]->akce) {
                bool kolize = false;
                akce.push_back(a);
                konfigurace.push_back(model.ProvedAkci(*a, *k, parametry.scena, kolize, 1));
                k = konfigurace.back().get();
            }
            ++s;
            continue;
        }
        if (usek) {
            ShowMessage("Chyba v Ttrans.TransformujCestu: Cesta.segmenty.akce.count = 0");
        }
        // A stopped run ends as a failed one.
        if (akce.empty() || neuspechu > nejvicNavratu || beh.Zastaveno()) {
            // The actions are still only in the local list, so the segments have received nothing.
            // An empty list means the search failed from the very start, where there is nothing to
            // back up.
            return false;
        }
        // Back one search step; before the first one the drive starts again from the start.
        for (int i = 0; i < dobaAkceUseku && !akce.empty(); ++i) {
            // Both lists shrink together, since konfigurace[i] is the state after akce[i]. With 12
            // actions, 7 remain. s is unchanged: the same subgoal is tried again from an earlier
            // place, even if that lies before a subgoal already reached.
            akce.pop_back();
            konfigurace.pop_back();
        }
        // k pointed into an element just removed, so it must be set anew before the next search
        // reads it.
        k = konfigurace.empty() ? cesta.start.get() : konfigurace.back().get();
        ++neuspechu;
    }
    RozdelAkce(cesta, akce);
    return true;
}

// A fresh search object is made for each call. dobaAkceUseku is also the number of actions a
// back-up removes in TransformujCestu, so a step and its removal change together.
std::unique_ptr<TCesta> Ttrans::HledejUsek(const TKonfigurace& z, const TKonfigurace& k,
                                           const TNastaveniUseku& nastaveni, bool presnyCil) {
    constexpr double maxVzdalenostSpojeni = 4.0;
    TMetodaA hledani(*parametry.model, *parametry.scena, parametry.pozorovatel);
    return hledani.HledejCestu(z, k, 'A', nastaveni.minVzdalenostUzlu, nastaveni.minUhelUzlu,
                               vzdalenostCileUseku, uhelCileUseku, maxVzdalenostSpojeni,
                               uhelCileUseku, nastaveni.zavisleAkce, dobaAkceUseku,
                               parametry.viceVlaken, presnyCil, limitUseku);
}

// Each action goes to the segment whose far vertex the robot is heading for: the drive moves on
// to the next segment once the angle at the shared vertex towards the current segment exceeds
// the one towards the next. The last segment takes whatever remains.
void Ttrans::RozdelAkce(TCesta& cesta, const TSeznamAkci& akce) const {
    auto& segmenty = cesta.segmenty;
    // The general case below reads segment 1, so a single segment has to be handled first.
    if (segmenty.size() == 1) {
        segmenty[0]->akce = akce;
        return;
    }
    std::size_t i = 0;
    std::size_t k = 1;
    bool postup = true;
    TSegment* p = segmenty[0].get();
    TSegment* n = segmenty[1].get();
    // The replay overwrites h in place; a copy keeps the path's own start intact.
    const std::unique_ptr<TKonfigurace> h = parametry.model->KopieKonfigurace(*cesta.start);
    for (const TAkce* a : akce) {
        bool kolize = false;
        parametry.model->ProvedAkciDo(*a, *h, parametry.scena, kolize, 1, *h);
        // Both angles are taken at the vertex shared by p and n, hence the swapped ends of n. For
        // edges (0,0)–(100,0)–(100,100), a robot at (50,10) gives about 11° against 79° and stays
        // with p; at (95,20) it gives about 76° against 14° and moves on.
        const double uhelP = VnitrniUhel(p->x1, p->y1, p->x2, p->y2, h->x, h->y);
        const double uhelN = VnitrniUhel(n->x2, n->y2, n->x1, n->y1, h->x, h->y);
        if (postup && uhelP > uhelN) {
            // k is always i + 1 here. With three segments the first move makes p segment 1 and n
            // segment 2; the second finds no further segment, so p becomes segment 2 and the
            // comparison is switched off. The action that caused a move already belongs to the new
            // segment.
            if (k < segmenty.size() - 1) {
                ++i;
                ++k;
                p = segmenty[i].get();
                n = segmenty[k].get();
            } else {
                p = n;
                postup = false;
            }
        }
        p->akce.push_back(a);
    }
}

// The null test sits here so that the drive can call this without checking for an observer.
void Ttrans::Kresli(const TKonfigurace& k, TColor barva) const {
    if (parametry.pozorovatel != nullptr) {
        parametry.pozorovatel->Poloha(*parametry.model, k, barva);
    }
}
