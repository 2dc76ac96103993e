#pragma once
#include <functional>
#include <map>
#include <string>

namespace Vorn {

class Node;

/// Scores kept by a server. What only a server can do does nothing unless overridden.
class ILeaderBoardService {
 public:
  using Callback = std::function<void(bool)>;
  using Id = const std::string&;
  virtual ~ILeaderBoardService() = default;

  virtual void ConnectService(const Callback& callback) = 0;
  virtual int GetPlayerScore(Id leaderBoardID, int defaultValue) const = 0;
  virtual void SubmitPlayerScore(Id leaderBoardID, int value, const Callback& callback) = 0;
  virtual void SubmitPlayerScore(Id boardId1, int value1, Id boardId2, int value2, const Callback& callback) = 0;

  virtual void SubmitPlayerScore(Id /*tableScoreName*/, Id /*leaderBoardID*/, int /*value*/, const Callback&) {}
  virtual void RequestPlayerScore(Id /*boardId*/, const Callback&) {}
  virtual void RequestPlayerScore(Id /*boardId1*/, Id /*boardId2*/, const Callback&) {}
  virtual void RequestPlayerScoreEvent(Id /*tableScoreName*/, Id /*boardId*/, const Callback&) {}
  virtual void ShowLeaderBoard() {}
  virtual void ShowLeaderBoard(Id /*boardId*/, Node& /*view*/, Id /*tableScoreName*/ = {}) {}
  virtual void ShowLeaderBoard(Id /*boardId1*/, Id /*boardId2*/, Node& /*view*/) {}
  virtual void ShowLeaderBoardCache(Id /*boardId*/, Id /*cacheTop*/, Id /*cacheRank*/, Node& /*view*/) {}
  virtual void ShowLeaderBoardCache(Id /*boardId1*/, Id /*boardId2*/, Id /*cacheTop*/, Id /*cacheRank*/,
                                    Node& /*view*/) {}
  virtual std::string GetLastResult() const { return {}; }
  virtual void SetIsCache(bool /*isCache*/) {}
};

/// Keeps the scores in memory.
class LeaderBoardMock : public ILeaderBoardService {
 public:
  using ILeaderBoardService::SubmitPlayerScore;

  void ConnectService(const Callback& callback) override {
    if (callback) callback(true);
  }
  int GetPlayerScore(Id leaderBoardID, int defaultValue) const override {
    return m_Data.contains(leaderBoardID) ? m_Data.at(leaderBoardID) : defaultValue;
  }
  void SubmitPlayerScore(Id leaderBoardID, int value, const Callback& callback) override {
    m_Data[leaderBoardID] = value;
    if (callback) callback(true);
  }
  void SubmitPlayerScore(Id boardId1, int value1, Id boardId2, int value2, const Callback& callback) override {
    m_Data[boardId1] = value1;
    SubmitPlayerScore(boardId2, value2, callback);
  }

 private:
  std::map<std::string, int> m_Data;
};

}  // namespace Vorn
