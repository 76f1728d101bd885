// The app's advertising layer behind HayfieldActivity: whichever ad network the
// release uses implements it and reports back through HayfieldActivity.sendToGame.
// Every method is called on the UI thread. A rewarded video ends in exactly one
// report: "VideoOverCallBack" (watched to the end), "OnErrorBack" (failed to
// load) or "NativeHideCallBack" "video" (closed before its end); the game keeps
// its views shut and the car still until then.
package com.hayfield.game;

public interface AdLayer {
    void showVideoAd();
    void showNativeBannerAd();
    void hideNativeBanner();
    void showNativeBigAd();
    void hideNativeBigAd();
    // delayShowTime and canBtnAni come as the remote configuration wrote them; btnScale in 1/1000.
    void showNativeInterAd222(String delayShowTime, String canBtnAni, String btnScale);
    void showAgreedmentView();
    void showInsertImg();
    // Takes the insert image down (the reward box view closed); nothing when none is up.
    void hideInsertImg();
}
