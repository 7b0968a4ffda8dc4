// SPDX-License-Identifier: MIT
// The layout of the window: every element's place, size, picture, caption and
// font, in stacking order from the front.
#include <string>

#include "screen/Board.h"

namespace nibble {

namespace {

// A twips point, used for the origins and offsets below.
struct Point {
    int x, y;
};

constexpr int kCardWidth = 735;
constexpr int kCardHeight = 1050;

// Per seat: the panel's origin, the panel's own index and its "pt :" label's index.
constexpr Point kPanelOrigin[4] = {{120, 600}, {7680, 600}, {7680, 4440}, {120, 4440}};
// Seat p's panel is Picture3(kPanelIndex[p]): seat 0, at {120, 600}, is Picture3(3), and seat 1 is
// Picture3(0).
constexpr int kPanelIndex[4] = {3, 0, 2, 1};
// All these labels are named Label5; seat 1's is Label5(22), and the Field label on the window
// takes Label5(20).
constexpr int kPointLabelIndex[4] = {34, 22, 18, 8};
constexpr const char* kPlayerNames[4] = {"You", "Com1", "Com2", "Com3"};

// A hand is three cards over two; the Field row uses the same places from its own origin.
constexpr Point kFieldOrigin = {4440, 600};
// Card places inside a panel, or from kFieldOrigin: seat 2's card 3 sits at {7680 + 240, 4440 +
// 2040} = {7920, 6480}.
constexpr Point kCardOffset[5] = {{240, 480}, {1080, 480}, {1920, 480}, {240, 2040}, {1080, 2040}};
// The "×" and count offsets are used as they stand for the seats, whose labels lie in their panel,
// and with kFieldOrigin added for the Field.
constexpr Point kTimesOffset[5] = {
    {240, 1680}, {1080, 1680}, {1920, 1680}, {240, 3240}, {1080, 3240}};
constexpr Point kCountOffset[5] = {
    {480, 1560}, {1320, 1560}, {2160, 1560}, {480, 3120}, {1320, 3120}};
constexpr Point kKeepOffset = {1920, 2040};
constexpr Point kTargetOffset = {3000, 480};
constexpr Point kActionOffset = {3000, 2040};

// Banner picture for each picStatus index.
constexpr Picture kBannerPicture[4] = {Picture::Banner0, Picture::Banner1, Picture::Banner2,
                                       Picture::Banner3};

constexpr const char* kCredit = "Nibblewick  —  a card game of sweets for four  ·  2026";

}  // namespace

// Appends elements to the board in the order they are made, which is the stacking order front
// first, so each new element lies behind all earlier ones; the loops counting down (picStatus 3 to
// 0, picBuf 23 to 0) therefore put the highest index in front.
class LayoutBuilder {
public:
    explicit LayoutBuilder(Board& board) : board_(board) {}

    // The id returned is the element's position in elements_; the name gets "(index)" only for an
    // index of 0 or more, so "picCard" with 20 gives "picCard(20)".
    ElementId Add(const char* name, int index, ElementKind kind, ElementId parent, int left,
                  int top, int width, int height) {
        Element e;
        e.baseName = name;
        e.index = static_cast<int16_t>(index);
        e.name = index < 0 ? e.baseName : e.baseName + "(" + std::to_string(index) + ")";
        e.kind = kind;
        e.parent = parent;
        e.left = static_cast<float>(left);
        e.top = static_cast<float>(top);
        e.width = static_cast<int16_t>(width);
        e.height = static_cast<int16_t>(height);
        board_.elements_.push_back(std::move(e));
        return static_cast<ElementId>(board_.elements_.size() - 1);
    }
    ElementId Picture(const char* name, int index, ElementId parent, int left, int top, int width,
                      int height, nibble::Picture picture) {
        const ElementId id =
            Add(name, index, ElementKind::Picture, parent, left, top, width, height);
        board_.elements_[id].picture = picture;
        return id;
    }
    // 735x1050 twips is 49x70 pixels, the size PictureSize gives card pictures.
    ElementId Card(const char* name, int index, ElementId parent, Point at,
                   nibble::Picture picture) {
        return Picture(name, index, parent, at.x, at.y, kCardWidth, kCardHeight, picture);
    }
    ElementId Text(const char* name, int index, ElementKind kind, ElementId parent, int left,
                   int top, int width, int height, const std::string& caption, FontRole font,
                   Align align, uint32_t background) {
        const ElementId id = Add(name, index, kind, parent, left, top, width, height);
        Element& e = board_.elements_[id];
        e.caption = caption;
        e.font = font;
        e.align = align;
        e.background = background;
        return id;
    }
    // Children are listed before their container, so the container is behind them.
    void Adopt(ElementId child, ElementId parent) { board_.elements_[child].parent = parent; }

    void Build();

private:
    Board& board_;
};

// A container is made after its children, which puts it behind them, so the children start on the
// window and are adopted once the container's id exists; their left and top then count from the
// container.
void LayoutBuilder::Build() {
    Board& b = board_;
    // A parent of kNoElement places an element on the window itself.
    constexpr ElementId kWindow = kNoElement;
    const auto L = ElementKind::Label;
    const auto B = ElementKind::Button;

    // 1. The title screen and its children.
    const ElementId titleChildren[] = {
        b.Picture1 = Picture("Picture1", -1, kWindow, 3000, 480, 6000, 4140, Picture::Title),
        b.cmdStart = Text("cmdStart", -1, B, kWindow, 4680, 5280, 2655, 615, "ゲームスタート",
                          FontRole::GothicBold, Align::Center, kButtonFace),
        b.cmdEnd = Text("cmdEnd", -1, B, kWindow, 4680, 6480, 2655, 615, "終　了",
                        FontRole::GothicBold, Align::Center, kButtonFace),
        b.Picture4 = Picture("Picture4", -1, kWindow, 10800, 7440, 900, 900, Picture::Logo),
        b.Label1 = Text("Label1", -1, L, kWindow, 0, 7920, 11895, 375, kCredit,
                        FontRole::GothicBold, Align::Center, kWhite),
    };
    // picTitle lies at {0,0}, so the adopted title children keep the window places they were
    // given.
    b.picTitle = Add("picTitle", -1, ElementKind::Container, kWindow, 0, 0, 11895, 8535);
    b.elements_[b.picTitle].background = kWhite;
    for (ElementId child : titleChildren) Adopt(child, b.picTitle);

    // 2. The banners, all at one place.
    for (int i = 3; i >= 0; --i)
        b.picStatus[i] = Picture("picStatus", i, kWindow, 120, 0, 3330, 555, kBannerPicture[i]);

    // 3. The flying cards pass over everything on the table.
    for (int i = 23; i >= 0; --i)
        b.picBuf[i] = Card("picBuf", i, kWindow, {4200, 480}, Picture::Action0);

    // 4. The Field cards, each under its selection frame.
    for (int k = 0; k < 5; ++k) {
        // Field cards are picCard(20) to picCard(24); each frame is made just before its card and
        // adopted at {0,0}, so it covers the card exactly and lies in front of it.
        const Point at = {kFieldOrigin.x + kCardOffset[k].x, kFieldOrigin.y + kCardOffset[k].y};
        b.imgFieldSelect[k] = Card("imgFieldSelect", k, kWindow, {0, 0}, Picture::Frame);
        b.picCard[20 + k] = Card("picCard", 20 + k, kWindow, at, KindPicture(k));
        Adopt(b.imgFieldSelect[k], b.picCard[20 + k]);
    }

    // 5. The players' cards, keep places and choices; the human's keep frames on top.
    for (int p = 0; p < 4; ++p) {
        // Seat p's cards are picCard(5p + k); only seat 0 gets keep frames, adopted as the Field
        // frames are.
        const Point o = kPanelOrigin[p];
        for (int k = 0; k < 5; ++k) {
            const Point at = {o.x + kCardOffset[k].x, o.y + kCardOffset[k].y};
            if (p == 0)
                b.imgKeepSelect[k] = Card("imgKeepSelect", k, kWindow, {0, 0}, Picture::Frame);
            b.picCard[5 * p + k] = Card("picCard", 5 * p + k, kWindow, at, KindPicture(k));
            if (p == 0) Adopt(b.imgKeepSelect[k], b.picCard[k]);
        }
        b.picRev[p] =
            Card("picRev", p, kWindow, {o.x + kKeepOffset.x, o.y + kKeepOffset.y}, Picture::Back);
        b.picTarget[p] = Card("picTarget", p, kWindow,
                              {o.x + kTargetOffset.x, o.y + kTargetOffset.y}, Picture::Action0);
        b.picAction[p] = Card("picAction", p, kWindow,
                              {o.x + kActionOffset.x, o.y + kActionOffset.y}, Picture::Action1);
    }

    // 6. The button, the pool, the action cards and the status strip.
    b.cmdOk = Text("cmdOk", -1, B, kWindow, 4800, 7320, 2055, 495, "Treat Me?", FontRole::Cooper,
                   Align::Center, kButtonFace);
    b.picPool = Card("picPool", -1, kWindow, {4680, 4320}, Picture::Back);
    // The two action cards lie 840 twips apart on one row.
    const Point actionAt[2] = {{5040, 6000}, {5880, 6000}};
    const nibble::Picture actionPicture[2] = {Picture::Action0, Picture::Action1};
    for (int a = 0; a < 2; ++a) {
        b.imgActionSelect[a] = Card("imgActionSelect", a, kWindow, {0, 0}, Picture::Frame);
        b.picActionArea[a] = Card("picActionArea", a, kWindow, actionAt[a], actionPicture[a]);
        Adopt(b.imgActionSelect[a], b.picActionArea[a]);
    }
    // lblFoot at 240 inside Picture2, whose left is -120, lands at window x 120.
    b.lblFoot = Text("lblFoot", -1, L, kWindow, 240, 0, 11655, 375, "Label1", FontRole::Gothic,
                     Align::Left, kButtonFace);
    // Picture2 runs 12135 twips from -120, past both edges of the 11880-twip window.
    b.Picture2 = Add("Picture2", -1, ElementKind::Container, kWindow, -120, 8160, 12135, 375);
    b.elements_[b.Picture2].background = kButtonFace;
    Adopt(b.lblFoot, b.Picture2);

    // 7. The panels with their labels drawn on them.
    for (int p : {0, 1, 2, 3}) {
        // Label ids are collected because the panel is made only after its labels; once it exists
        // they are adopted, and their places count from the panel origin.
        std::vector<ElementId> labels;
        const auto panelText = [&](const char* name, int index, int left, int top, int width,
                                   int height, const std::string& caption, FontRole font,
                                   Align align) {
            labels.push_back(Text(name, index, L, kWindow, left, top, width, height, caption, font,
                                  align, kPanelYellow));
            return labels.back();
        };
        b.lblName[p] = panelText("lblName", p, 240, 0, 1215, 375, kPlayerNames[p], FontRole::Cooper,
                                 Align::Left);
        panelText("Label5", kPointLabelIndex[p], 2640, 0, 615, 375, "pt :", FontRole::Cooper,
                  Align::Left);
        b.lblPoint[p] =
            panelText("lblPoint", p, 3240, 0, 615, 375, "999", FontRole::Cooper, Align::Left);
        for (int k = 0; k < 5; ++k) {
            b.lblX[5 * p + k] = panelText("lblX", 5 * p + k, kTimesOffset[k].x, kTimesOffset[k].y,
                                          255, 255, "×", FontRole::PGothicBold, Align::Left);
            b.lblCard[5 * p + k] =
                panelText("lblCard", 5 * p + k, kCountOffset[k].x, kCountOffset[k].y, 495, 375,
                          "99", FontRole::Cooper, Align::Right);
        }
        b.lblTarget[p] = panelText("lblTarget", p, 2760, 1560, 1215, 495, "Target",
                                   FontRole::Cooper, Align::Center);
        b.lblAction[p] = panelText("lblAction", p, 2760, 3120, 1215, 375, "Action",
                                   FontRole::Cooper, Align::Center);
        // 3975x3615 twips is 265x241 pixels, the Panel picture's size.
        const ElementId panel = Picture("Picture3", kPanelIndex[p], kWindow, kPanelOrigin[p].x,
                                        kPanelOrigin[p].y, 3975, 3615, Picture::Panel);
        // Picture3 is filled by panel index, not by seat.
        b.Picture3[kPanelIndex[p]] = panel;
        for (ElementId label : labels) Adopt(label, panel);
    }

    // 8. The chef behind the pool, then the eating face.
    b.picShefu = Card("picShefu", -1, kWindow, {4680, 4320}, Picture::Chef);
    // picShefu, just above, shares picPool's place {4680, 4320} and is made after it, so it lies
    // behind the pool; picTaberu sits 1680 twips to its right.
    b.picTaberu = Card("picTaberu", -1, kWindow, {6360, 4320}, Picture::Eat);

    // 9. The labels lying on the window itself.
    b.lblField = Text("Label5", 20, L, kWindow, 5280, 600, 1215, 495, "Field", FontRole::Cooper,
                      Align::Center, kWhite);
    // These Field labels lie on the window, so kFieldOrigin is added: the count label for k = 0
    // lands at {4440 + 480, 600 + 1560} = {4920, 2160}.
    for (int k = 0; k < 5; ++k) {
        b.lblX[20 + k] = Text("lblX", 20 + k, L, kWindow, kFieldOrigin.x + kTimesOffset[k].x,
                              kFieldOrigin.y + kTimesOffset[k].y, 255, 255, "×",
                              FontRole::PGothicBold, Align::Left, kWhite);
        b.lblCard[20 + k] = Text("lblCard", 20 + k, L, kWindow, kFieldOrigin.x + kCountOffset[k].x,
                                 kFieldOrigin.y + kCountOffset[k].y, 495, 375, "99",
                                 FontRole::Cooper, Align::Right, kWhite);
    }
    b.lblPoolX = Text("lblPoolX", -1, L, kWindow, 5520, 4680, 255, 255, "×", FontRole::PGothicBold,
                      Align::Left, kWhite);
    b.lblPool = Text("lblPool", -1, L, kWindow, 5400, 4920, 495, 375, "99", FontRole::Cooper,
                     Align::Right, kWhite);
    b.lblActionArea = Text("lblActionArea", -1, L, kWindow, 4680, 5520, 2415, 375, "Action",
                           FontRole::Cooper, Align::Center, kWhite);
}

// Building fills elements_ and every named id; the 169 elements added fit in the 200 reserved.
Board::Board() {
    elements_.reserve(200);
    LayoutBuilder(*this).Build();
}

}  // namespace nibble
