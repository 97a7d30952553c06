package com.lumesca.engine;

import com.lumesca.jvmtest.HostCalls;

/** The engine's activity as the library sees it: a link to open. */
public class EngineActivity {
    public static void openURL(String url) {
        HostCalls.record("EngineActivity.openURL(" + url + ")");
    }
}
