// The game's Android activity: SDL runs the game on its own thread, the game
// calls the nine ad methods below by name through JNI, and the ad layer
// answers by name through nativeSendMessage (any thread), which queues the
// report for the game's frame thread.
//
// The method names and their String parameters are the contract with the
// game's ad bridge; tests/jni's TestHostActivity has the same ones and a test
// compares the two files.
package com.hayfield.game;

import android.os.Bundle;
import org.libsdl.app.SDLActivity;

public class HayfieldActivity extends SDLActivity {
    // The scene object that holds the game's receiver of ad reports.
    private static final String RECEIVER = "VideoAdCtrl";

    public static native void nativeSendMessage(String objectName, String methodName, String arg);

    private volatile AdLayer adLayer;

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);  // loads libmain, so nativeSendMessage is bound
        // A release build puts its network's layer here; that layer sends
        // "AdInitCallBack" once the network has started.
        adLayer = new NoAdLayer();
    }

    public void showVideoAd() {
        runOnUiThread(() -> adLayer.showVideoAd());
    }

    public void showNativeBannerAd() {
        runOnUiThread(() -> adLayer.showNativeBannerAd());
    }

    public void hideNativeBanner() {
        runOnUiThread(() -> adLayer.hideNativeBanner());
    }

    public void showNativeBigAd() {
        runOnUiThread(() -> adLayer.showNativeBigAd());
    }

    public void hideNativeBigAd() {
        runOnUiThread(() -> adLayer.hideNativeBigAd());
    }

    public void showNativeInterAd222(String delayShowTime, String canBtnAni, String btnScale) {
        runOnUiThread(() -> adLayer.showNativeInterAd222(delayShowTime, canBtnAni, btnScale));
    }

    public void showAgreedmentView() {
        runOnUiThread(() -> adLayer.showAgreedmentView());
    }

    public void showInsertImg() {
        runOnUiThread(() -> adLayer.showInsertImg());
    }

    public void hideInsertImg() {
        runOnUiThread(() -> adLayer.hideInsertImg());
    }

    // For the ad layer: "AdInitCallBack", "VideoOverCallBack", "OnErrorBack",
    // or "NativeHideCallBack" with the kind ("small", "big", "interstitial", "float", "null",
    // "video" for a rewarded video closed before its end).
    static void sendToGame(String method, String arg) {
        nativeSendMessage(RECEIVER, method, arg == null ? "" : arg);
    }

    void setAdLayer(AdLayer layer) {
        adLayer = layer;
    }
}
