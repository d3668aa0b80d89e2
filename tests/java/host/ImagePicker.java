package com.quillmere.nivaro;

final class ImagePicker {
    static native void onPictureSaved(String path);
}
