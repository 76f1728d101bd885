// Plays the host activity for the bridge's JVM test: the same ad methods
// as the Android activity, each recorded in order, and reports back by name
// from a Java thread of its own, as the real ad layer does.
package hayfield.test;

import java.util.ArrayList;
import java.util.List;

public class TestHostActivity {
    public static native void nativeSendMessage(String objectName, String methodName, String arg);

    private final String receiver;
    private final List<String[]> calls = new ArrayList<>();
    private final List<Thread> reporters = new ArrayList<>();
    // A method whose name is here throws after recording its call.
    public volatile String throwIn = "";

    public TestHostActivity(String receiver) {
        this.receiver = receiver;
    }

    public void showVideoAd() {
        record("showVideoAd");
        report("VideoOverCallBack", "");
    }

    public void showNativeBannerAd() {
        record("showNativeBannerAd");
    }

    public void hideNativeBanner() {
        record("hideNativeBanner");
    }

    public void showNativeBigAd() {
        record("showNativeBigAd");
    }

    public void hideNativeBigAd() {
        record("hideNativeBigAd");
        report("NativeHideCallBack", "big");
    }

    public void showNativeInterAd222(String delayShowTime, String canBtnAni, String btnScale) {
        record("showNativeInterAd222", delayShowTime, canBtnAni, btnScale);
        report("NativeHideCallBack", "interstitial");
    }

    public void showAgreedmentView() {
        record("showAgreedmentView");
    }

    public void showInsertImg() {
        record("showInsertImg");
    }

    public void hideInsertImg() {
        record("hideInsertImg");
    }

    // The ad layer has started: "AdInitCallBack", from a thread of its own.
    public void start() {
        report("AdInitCallBack", "");
    }

    // A report the test asks for, e.g. a second completion of one video.
    public void sendReport(String method, String arg) {
        report(method, arg);
    }

    public String[][] takeCalls() throws InterruptedException {
        List<Thread> running;
        synchronized (this) {
            running = new ArrayList<>(reporters);
        }
        for (Thread t : running) t.join();
        synchronized (this) {
            String[][] out = calls.toArray(new String[0][]);
            calls.clear();
            return out;
        }
    }

    // Code points of a text, so the test can see what Java really received.
    public static int codePoints(String text) {
        return text.codePointCount(0, text.length());
    }

    private synchronized void record(String method, String... args) {
        String[] call = new String[args.length + 1];
        call[0] = method;
        System.arraycopy(args, 0, call, 1, args.length);
        calls.add(call);
        if (method.equals(throwIn)) throw new IllegalStateException("ad layer broke in " + method);
    }

    private synchronized void report(String method, String arg) {
        Thread t = new Thread(() -> nativeSendMessage(receiver, method, arg), "ad-layer-" + method);
        reporters.add(t);
        t.start();
    }
}
