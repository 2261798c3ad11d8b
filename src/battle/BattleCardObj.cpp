#include "battle/BattleCardObj.h"

#include "battle/BattleManager.h"
#include "cards/CardFace.h"
#include "content/BattleCard.h"
#include "content/MonsterCardDatabase.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace battle {

void BattleCardObj::Awake() {
    if (!battleManager) battleManager = node().GetComponentInParent<BattleManager>();
}

bool BattleCardObj::OnPointerDown(const platform::PointerEvent&) {
    PointerDown();
    return true;
}

bool BattleCardObj::OnPointerUp(const platform::PointerEvent&) {
    PointerUp();
    return true;
}

// The chosen or pressed card is drawn last, so its glow lies over the gap to its neighbours.
// Checked every frame, as the battle also clears selections directly.
void BattleCardObj::Update(float) { node().drawOnTop = selectCard == 1 || isPressDown; }

bool BattleCardObj::NeedsFrames() const { return node().drawOnTop != (selectCard == 1 || isPressDown); }

void BattleCardObj::SetSelectCard(int value) {
    selectCard = value;
    selectImage->SetActive(value == 1);
    if (battleManager) {
        if (battleCard->cardName == "攻撃サポート") battleManager->AttackSupport(value);
        if (battleCard->cardName == "防御サポート") battleManager->GuardSupport(value);
        battleManager->StatusCalc();
    }
}

// The timer lives on this card: hiding the card (it attacks, or is used up) ends it.
void BattleCardObj::PointerDown() {
    StopAllSequences();
    StartSequence(PressTimer());
}

platform::Sequence BattleCardObj::PressTimer() {
    isPressDown = true;
    co_await platform::Wait(PressTime);
    if (isPressDown) ShowCardInfo();
    isPressDown = false;
}

void BattleCardObj::PointerUp() {
    if (!isPressDown) return;
    isPressDown = false;
    const bool selectable = battleCard->turn == 0 && battleManager && battleManager->selectPhase;
    if (selectable) SetSelectCard(selectCard == 0 ? 1 : 0);
}

void BattleCardObj::CardDataLoad() {
    if (cardNameText) cardNameText->text = battleCard->cardName;
    cards::ShowHandPicture(*cardImage, *cardFrame, *battleCard);
    if (battleCard->cardType == content::CardKind::Axe) battleCard->LoadCardLevel();
    ElementSet();
    CheckCoolTime();
}

void BattleCardObj::ElementSet() {
    cards::ShowElementBadge(*elementBadge, *battleCard);
    cards::ShowUsesLeft(*useCountText, *battleCard);
}

void BattleCardObj::CheckCoolTime() {
    ctValue->text = std::to_string(battleCard->coolTime);
    cards::ShowRest(*turnImage, *battleCard);
}

void BattleCardObj::ShowCardInfo() {
    if (battleManager) battleManager->ShowCardInfo(*battleCard);
}

}  // namespace battle
