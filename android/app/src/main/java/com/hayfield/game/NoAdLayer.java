// The ad layer of a build without an ad network: it starts at once, and a
// rewarded video fails to load, so the game shows its "try again later" tip
// instead of granting rewards for nothing.
package com.hayfield.game;

final class NoAdLayer implements AdLayer {
    NoAdLayer() {
        HayfieldActivity.sendToGame("AdInitCallBack", "");
    }

    public void showVideoAd() {
        HayfieldActivity.sendToGame("OnErrorBack", "");
    }

    public void showNativeBannerAd() {}

    public void hideNativeBanner() {}

    public void showNativeBigAd() {}

    public void hideNativeBigAd() {}

    public void showNativeInterAd222(String delayShowTime, String canBtnAni, String btnScale) {
        // Nothing is shown, so it is closed at once: the game releases the car.
        HayfieldActivity.sendToGame("NativeHideCallBack", "interstitial");
    }

    public void showAgreedmentView() {}

    public void showInsertImg() {}

    public void hideInsertImg() {}
}
