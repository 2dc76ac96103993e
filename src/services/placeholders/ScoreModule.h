/*
 * Keeps the best score of each board on the device and combines it with the leaderboard's score on
 * request. The high and low variants share Best and Keep and differ only in the comparison they
 * pass. Keeping a score does not send it; that takes a separate submit call.
 */
#pragma once
#include "core/storage/IDataService.h"
#include "services/placeholders/LeaderBoardMock.h"

namespace Vorn {

/// The player's best score on each board, be that the highest or the lowest. It is 0 while there is none.
class IScoreService {
 public:
  using Callback = ILeaderBoardService::Callback;
  using Id = ILeaderBoardService::Id;
  virtual ~IScoreService() = default;

  virtual int GetLocalScore(Id boardId) const = 0;
  virtual int GetServerScore(Id boardId, int defaultValue) const = 0;
  virtual int GetBestHighScore(Id boardId, bool withServer = true) const = 0;
  virtual int GetBestLowScore(Id boardId, bool withServer = true) const = 0;
  /// These keep the score, and answer true, when it beats the device's best.
  virtual bool SetNewBestHighScore(int score, Id boardId) = 0;
  virtual bool SetNewBestLowScore(int score, Id boardId) = 0;
  virtual void SubmitBestHighScore(Id boardId, const Callback& callback) = 0;
  virtual void SubmitBestLowScore(Id boardId, const Callback& callback) = 0;
  virtual void SubmitBestHighScore2(Id boardId1, Id boardId2, const Callback& callback) = 0;
};

class ScoreModule : public IScoreService {
 public:
  // Both services are held by reference and must outlive this object.
  ScoreModule(IDataService& data, ILeaderBoardService& leaderBoard) : m_Data(data), m_LeaderBoard(leaderBoard) {}

  int GetLocalScore(Id boardId) const override { return m_Data.GetInt(KeyOf(boardId)); }
  int GetServerScore(Id boardId, int defaultValue) const override {
    return m_LeaderBoard.GetPlayerScore(boardId, defaultValue);
  }
  int GetBestHighScore(Id boardId, bool withServer = true) const override {
    return Best(boardId, withServer, std::greater());
  }
  int GetBestLowScore(Id boardId, bool withServer = true) const override {
    return Best(boardId, withServer, std::less());
  }
  bool SetNewBestHighScore(int score, Id boardId) override { return Keep(score, boardId, std::greater()); }
  bool SetNewBestLowScore(int score, Id boardId) override { return Keep(score, boardId, std::less()); }
  void SubmitBestHighScore(Id boardId, const Callback& callback) override {
    // Includes the server's score, so a worse local one does not replace it: with 50 here and 70
    // there, 70 is sent.
    m_LeaderBoard.SubmitPlayerScore(boardId, GetBestHighScore(boardId), callback);
  }
  void SubmitBestLowScore(Id boardId, const Callback& callback) override {
    m_LeaderBoard.SubmitPlayerScore(boardId, GetBestLowScore(boardId), callback);
  }
  void SubmitBestHighScore2(Id boardId1, Id boardId2, const Callback& callback) override {
    m_LeaderBoard.SubmitPlayerScore(boardId1, GetBestHighScore(boardId1), boardId2, GetBestHighScore(boardId2),
                                    callback);
  }

 private:
  using Beats = std::function<bool(int, int)>;
  // Saved scores are found by this key, so changing the prefix would orphan them.
  static std::string KeyOf(Id boardId) { return "Score." + boardId; }

  // The first score on a board counts as a win. Otherwise a missing score, read as 0, would beat
  // every positive score on a lowest-wins board.
  bool BeatsLocal(int score, Id boardId, const Beats& beats) const {
    return !m_Data.HasKey(KeyOf(boardId)) || beats(score, GetLocalScore(boardId));
  }
  int Best(Id boardId, bool withServer, const Beats& beats) const {
    // The local score is the server's default, so a board unknown there yields the local value. It
    // must be initialised first.
    const int local = GetLocalScore(boardId), server = withServer ? GetServerScore(boardId, local) : local;
    // With 50 here and 70 on the server, the high variant returns 70 and the low one 50. Nothing
    // is written to the device.
    return BeatsLocal(server, boardId, beats) ? server : local;
  }
  // The comparisons are strict, so equalling the best returns false and writes nothing.
  bool Keep(int score, Id boardId, const Beats& beats) {
    if (!BeatsLocal(score, boardId, beats)) return false;
    m_Data.SetInt(KeyOf(boardId), score);
    return true;
  }

  IDataService& m_Data;
  ILeaderBoardService& m_LeaderBoard;
};

}  // namespace Vorn
