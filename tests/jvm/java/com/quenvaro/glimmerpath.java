package com.quenvaro;

import com.lumesca.jvmtest.HostCalls;

/** The host's main class, as the library calls it: three static methods. */
public class glimmerpath {
    private static final glimmerpath instance = new glimmerpath();

    public static void requestReview() {
        HostCalls.record("glimmerpath.requestReview()");
    }

    public static glimmerpath getInstance() {
        HostCalls.record("glimmerpath.getInstance()");
        return instance;
    }

    public static void displayInterstitial() {
        HostCalls.record("glimmerpath.displayInterstitial()");
    }
}
