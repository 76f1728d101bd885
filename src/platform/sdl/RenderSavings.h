// The world renderer's savings, each of which can be switched off so that the
// render benchmark measures what it gives. All are on in the game.
//
//   RenderSavings s;
//   s.cheapShadow = false;        // the fixed 2048 box with 9 taps
//   window.SetRenderSavings(s);
#pragma once

struct RenderSavings {
    bool offScreenCulling = true;     // models neither the camera nor the sun sees are skipped
    bool cellCulling = true;          // and whole subtrees (map cells) by their CullBounds
    bool keptCells = true;            // a cell keeps the list of renderers under it while unchanged
    bool backFaceCulling = true;      // of closed models
    bool flatGroundCastsNone = true;  // planes, water and rings cast no shadow
    bool cheapShadow = true;          // box fitted to the view, 1024 map, 4 taps
    bool grassDetailByDistance = true;
    bool nearFirst = true;        // opaque groups and their models drawn near to far
    bool keepStillShadow = true;  // a shadow map drawn from the same casters is not drawn again
    // and, with it, a map kept in a sun box that moves in coarse steps: only the casters that
    // came, went or moved are drawn into it (with those their old place reaches)
    bool keepStillCasters = true;
    bool baleShadowStandIn = true;  // bales cast the shadow of a four-sided prism
    bool grassOneShadowTap = true;  // grass reads one filtered shadow tap: its blades hide the rim
    bool grassShadowAtCorners = true;  // and reads it at its blades' corners, not per pixel
    bool shadeOneShadowTap = true;     // a soft shade under an object reads one tap too
    bool shadowByTexel = true;  // four taps read as their nine texels: the same sum, fewer reads
    bool treeDetailByDistance = true;   // far trees and bushes drawn with fewer sides
    bool grassInBatches = true;         // tufts drawn 32 to an instance, not one each
    bool grassLeanVertices = true;      // and their corners send place, copy and bend only
    bool grassWithoutIndices = true;    // and are drawn as their vertices lie, each once
    bool tuftsNearFirstByBatch = true;  // and put near-first a batch at a time, as walked
    bool hideUnderUi = true;            // no world pixel under an opaque panel (the skin shop)
    bool lightAtVertices = true;        // the light's terms per vertex: exact on flat faces
    bool stubbleOneShadowTap = true;    // the stubble ground reads one filtered tap
    bool fogAtVertices = true;          // faces small beside their distance take the vertices' fog
    bool stalksByBits = true;           // the stubble's stalks placed by integer bits, no sine
    // What the colour pass drew so far goes to the rasterizer's threads (glFlush) before the
    // grass, once half the grass is drawn, and after it: the driver sets up and bins the
    // triangles on the thread that issues them and shades a picture's tiles only once it is
    // handed over, so the pixels drawn so far are shaded while the rest is issued.
    bool handOverBeforeGrass = true;
    bool handOverAmidGrass = true;
    bool handOverAfterGrass = true;
    bool clearBeforeShadowPass = true;  // the picture cleared before the shadow map is drawn
};
