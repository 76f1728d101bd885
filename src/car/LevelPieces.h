// "Show the piece for this level": an upgrade's level picks one of a list of
// pieces (blade sets, wheel sets, blade meshes). Past the last piece the last
// one stays, so a boost that reads a level of 99 shows the top piece.
//
//   if (const auto n = PieceForLevel(sawMeshList.size(), level, _nowNumLev)) ...
//   ShowOnlyPiece(wheelObjList, PlayerState::GetCarSpeedLev(), _nowNumLev);
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/scene/GameObject.h"

// The piece to show for `level`, or nothing when there are no pieces or
// `shown` is already that piece.
inline std::optional<int> PieceForLevel(size_t pieces, int level, int shown) {
    if (pieces == 0) return std::nullopt;
    const int n = std::min(level, static_cast<int>(pieces) - 1);
    if (n == shown) return std::nullopt;
    return n;
}

// Shows the object of the level's piece, hides the one shown before.
inline void ShowOnlyPiece(const std::vector<GameObject*>& pieces, int level, int& shown) {
    const auto n = PieceForLevel(pieces.size(), level, shown);
    if (!n) return;
    pieces[shown]->SetActive(false);
    pieces[*n]->SetActive(true);
    shown = *n;
}
